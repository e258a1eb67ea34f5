#include "form/Fonts.h"

#include <QFont>
#include <QFontDatabase>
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

QString installedDesignFamily() {
    ensureFontSubstitutions();
    static const QString family = [] {
        const QString design = QString::fromLatin1(kDesignFontFamily);
        const QStringList installed = QFontDatabase::families(QFontDatabase::Cyrillic);
        QStringList candidates{design};
        candidates += QFont::substitutes(design);
        for (const QString &candidate : candidates)
            if (installed.contains(candidate, Qt::CaseInsensitive)) return candidate;
        return design;  // none installed: Qt's own fallback decides, as for the design name
    }();
    return family;
}
