/*
 * Turns the styles of the installed Latin families into plain records. Serifs and likeness to
 * Arial are judged once per family from its name, the other traits are asked for each style.
 * "Sans" outweighs "Serif", so "MS Sans Serif" counts as having none. A family whose name the
 * program's text cannot store is left out.
 */
#include "platform/print/font.h"

#include <QFontDatabase>

#include "platform/kit/qt/convert.h"

namespace hv::print {

std::vector<FontStyle> InstalledFontStyles() {
    std::vector<FontStyle> styles;
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
        if (!kit::qt::IsStorable(family)) continue;
        // The font database does not tell the class of a family, so its name has to.
        const bool serif = !family.contains("Sans") &&
                           (family.contains("Serif") || family.contains("Roman") || family.contains("Times"));
        // Liberation Sans and Arimo have the widths of Arial, so a text set for it fits in them
        // too.
        const bool arial = family == "Arial" || family == "Liberation Sans" || family == "Arimo";
        for (const QString& style : QFontDatabase::styles(family))
            styles.push_back({.family = kit::qt::FromQt(family),
                              .bold = QFontDatabase::weight(family, style) >= QFont::Bold,
                              .italic = QFontDatabase::italic(family, style),
                              .fixedPitch = QFontDatabase::isFixedPitch(family, style),
                              .serif = serif,
                              .outline = QFontDatabase::isSmoothlyScalable(family, style),
                              .arial = arial});
    }
    return styles;
}

}  // namespace hv::print
