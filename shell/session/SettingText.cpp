#include "shell/session/SettingText.h"

#include <QList>

namespace {
// Unicode scalar values: every code point except the surrogate range D800..DFFF. The shift counts along
// this list, so a shifted character is never half of a surrogate pair.
constexpr char32_t SurrogateFirst = 0xD800;
constexpr char32_t SurrogateCount = 0x800;
constexpr char32_t ScalarCount = 0x110000 - SurrogateCount;

char32_t scalarIndex(char32_t c) {
    return c < SurrogateFirst ? c : c - SurrogateCount;
}

char32_t scalarAt(char32_t index) {
    return index < SurrogateFirst ? index : index + SurrogateCount;
}

QString shifted(const QString& text, int amount) {
    // Reduce the amount into 0..ScalarCount-1 so the sum below never goes negative.
    const auto forward = static_cast<char32_t>(((amount % int(ScalarCount)) + int(ScalarCount)) % int(ScalarCount));
    QList<uint> codes = text.toUcs4();
    for (uint& code : codes)
        code = scalarAt((scalarIndex(code) + forward) % ScalarCount);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size());
}
}  // namespace

QString ObscureSettingText(const QString& text) {
    return shifted(text, SettingTextShift);
}

QString RevealSettingText(const QString& text) {
    return shifted(text, -SettingTextShift);
}
