// The program as the desktop knows it: the name of its menu entry, so the window is matched
// to the entry and its icon, the icon on the window itself, and Qt's own texts (the scroll
// bar's menu, the dialogs' buttons) in the system's language.

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "form/Form1.h"

namespace {
// The menu entry's file name without ".desktop", also the icon's name in the icon theme.
constexpr char kAppId[] = "org.arraylab.ArrayLab";
}  // namespace

void joinDesktop(QApplication &app) {
    Q_INIT_RESOURCE(desktop);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    const QString id = QString::fromLatin1(kAppId);
    app.setWindowIcon(QIcon::fromTheme(id, QIcon(QStringLiteral(":/icons/%1.png").arg(id))));
    // Only Qt's own catalogue: every text of the program is Russian already.
    static QTranslator qtTexts;
    if (qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
}
