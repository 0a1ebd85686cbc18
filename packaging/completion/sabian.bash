# bash completion for sabian, the command-line readings of Quillon Sabian Symbols.
# Installed as share/bash-completion/completions/sabian; bash-completion loads it when sabian is first completed.

_sabian() {
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion || return
    else
        cur="${COMP_WORDS[COMP_CWORD]}"
        prev="${COMP_WORDS[COMP_CWORD-1]}"
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
    fi

    local commands="astrology numerology oracle symbol zones places people import export events progressions"
    if [ "$cword" -eq 1 ]; then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local options
    case "${words[1]}" in
        astrology)
            case "$prev" in
                --date) COMPREPLY=($(compgen -W "$(date +%Y-%m-%d)" -- "$cur")); return ;;
                --zone)
                    # The rows --zone accepts, by number.
                    COMPREPLY=($(compgen -W "$(seq 0 70)" -- "$cur"))
                    return ;;
                --node) COMPREPLY=($(compgen -W "true mean" -- "$cur")); return ;;
                --houses)
                    COMPREPLY=($(compgen -W "placidus koch regiomontanus campanus equal whole-sign porphyry" -- "$cur"))
                    return ;;
                --output) COMPREPLY=($(compgen -f -- "$cur")); return ;;
                --name|--time|--lon-deg|--lon-min|--lat-deg|--lat-min|--place|--place-index|--person|--size) return ;;
            esac
            options="--name --date --time --zone --dst --lon-deg --lon-min --east --west --lat-deg --lat-min
                     --north --south --place --place-index --person --precise --full-chart --node --houses --json
                     --output --size --help" ;;
        events)
            case "$prev" in
                --from|--to) COMPREPLY=($(compgen -W "$(date +%Y-%m-%d)" -- "$cur")); return ;;
                --kind)
                    COMPREPLY=($(compgen -W "new_moon full_moon solar_eclipse lunar_eclipse ingress transit progression" \
                        -- "${cur##*,}"))
                    return ;;
                --date) COMPREPLY=($(compgen -W "$(date +%Y-%m-%d)" -- "$cur")); return ;;
                --zone) COMPREPLY=($(compgen -W "$(seq 0 70)" -- "$cur")); return ;;
                --node) COMPREPLY=($(compgen -W "true mean" -- "$cur")); return ;;
                --angles) COMPREPLY=($(compgen -W "naibod solar-arc" -- "$cur")); return ;;
                --ics|--output) COMPREPLY=($(compgen -f -- "$cur")); return ;;
                --body|--name|--time|--lon-deg|--lon-min|--lat-deg|--lat-min|--person) return ;;
            esac
            options="--from --to --kind --body --node --angles --name --date --time --zone --dst --lon-deg --lon-min
                     --east --west --lat-deg --lat-min --north --south --person --json --ics --output --help" ;;
        progressions)
            case "$prev" in
                --on|--date) COMPREPLY=($(compgen -W "$(date +%Y-%m-%d)" -- "$cur")); return ;;
                --zone) COMPREPLY=($(compgen -W "$(seq 0 70)" -- "$cur")); return ;;
                --node) COMPREPLY=($(compgen -W "true mean" -- "$cur")); return ;;
                --angles) COMPREPLY=($(compgen -W "naibod solar-arc" -- "$cur")); return ;;
                --output) COMPREPLY=($(compgen -f -- "$cur")); return ;;
                --name|--time|--lon-deg|--lon-min|--lat-deg|--lat-min|--person) return ;;
            esac
            options="--name --date --time --zone --dst --lon-deg --lon-min --east --west --lat-deg --lat-min
                     --north --south --person --on --angles --precise --full-chart --node --json --output --help" ;;
        numerology)
            [ "$prev" = "--output" ] && { COMPREPLY=($(compgen -f -- "$cur")); return; }
            options="--json --output --help -" ;;
        oracle)
            [ "$prev" = "--seed" ] && return
            [ "$prev" = "--output" ] && { COMPREPLY=($(compgen -f -- "$cur")); return; }
            options="--seed --json --output --help" ;;
        symbol)
            if [[ "$cur" != -* ]]; then
                COMPREPLY=($(compgen -W "$(seq 1 360)" -- "$cur"))
                return
            fi
            options="--json --help" ;;
        zones|places|people) options="--json --help" ;;
        import|export)
            if [[ "$cur" != -* ]]; then
                COMPREPLY=($(compgen -f -- "$cur"))
                return
            fi
            options="--help" ;;
        *) return ;;
    esac
    # Options already given are not offered again, except that the hemispheres exclude each other.
    local word given=" ${words[*]:2:cword-2} "
    local offered=()
    for word in $options; do
        [[ "$given" == *" $word "* ]] && continue
        case "$word" in
            --east|--west) [[ "$given" == *" --east "* || "$given" == *" --west "* ]] && continue ;;
            --north|--south) [[ "$given" == *" --north "* || "$given" == *" --south "* ]] && continue ;;
            --place) [[ "$given" == *" --zone "* || "$given" == *" --lon-deg "* ]] && continue ;;
            --json|--output) [[ "$given" == *" --json "* || "$given" == *" --output "* ]] && continue ;;
        esac
        offered+=("$word")
    done
    COMPREPLY=($(compgen -W "${offered[*]}" -- "$cur"))
}
complete -F _sabian sabian
