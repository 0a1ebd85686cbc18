# The addresses behind the program's web links. They are build settings: a distributor points them at
# its own site with -DQUILLON_HOME_PAGE=... and so on. The defaults are placeholders.
set(QUILLON_ONLINE_HELP_PAGE   "https://www.example.com/sabian-symbols/help.html" CACHE STRING "Online help page")
set(QUILLON_HOME_PAGE          "https://forum.example.com/"                      CACHE STRING "Home page of the forum")
set(QUILLON_UPDATE_PAGE        "https://www.example.com/sabian-symbols/download.html" CACHE STRING "Download page")
set(QUILLON_FULL_BRAND_PAGE    "https://www.example.com/full-brand.html"          CACHE STRING "Fully branded copies page")
set(QUILLON_CO_BRAND_PAGE      "https://www.example.com/co-brand.html"            CACHE STRING "Co-branding page")
set(QUILLON_MORE_PROGRAMS_PAGE "https://www.example.com/programs.html"            CACHE STRING "Other programs page")
set(QUILLON_REFER_FRIEND_PAGE  "https://www.example.com/refer-a-friend"           CACHE STRING "Refer-a-friend service")
set(QUILLON_PROGRAM_PAGE       "https://www.example.com/sabian-symbols/"          CACHE STRING "The program's own page: the package's Homepage, the referral's taf6 value")
set(QUILLON_BUG_TRACKER_PAGE   "https://www.example.com/sabian-symbols/bugs/"     CACHE STRING "Where users report bugs (About box, --help, manual pages, metainfo, package)")
set(QUILLON_SCREENSHOTS_PAGE   "https://www.example.com/sabian-symbols/screenshots/" CACHE STRING "Web folder holding the pictures of packaging/screenshots/ (metainfo)")
set(QUILLON_WEB_SEARCH_PAGE    "https://duckduckgo.com/"                          CACHE STRING "Web search offered when the atlas has no such place (query key q)")
