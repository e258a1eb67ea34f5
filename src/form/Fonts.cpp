/*
 * Registers the substitute fonts once per process: the static's initialiser runs on the first call
 * and later calls skip it.
 */
#include "form/Fonts.h"

#include <QFont>
#include <QStringList>

void ensureFontSubstitutions() {
    static const bool done = [] {
        QFont::insertSubstitutions(QString::fromLatin1(kDesignFontFamily),
                                   {QStringLiteral("PT Sans"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)done;
}
