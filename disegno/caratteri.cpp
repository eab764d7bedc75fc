#include "disegno/caratteri.h"

#include <QStringList>

namespace disegno {

QFont CarattereFinestra() {
    QFont f;
    f.setFamilies({"DejaVu Sans Condensed", "DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(10);
    return f;
}

QFont CarattereNomi() {
    QFont f;
    f.setFamilies({"DejaVu Sans"});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(18);
    return f;
}

} // namespace disegno
