// Draws the four help pictures from the listing table (trace/Listings.h): short program
// listings of the minimum search, the maximum search and the two bubble sorts, each at twice
// the size of its image view so that it stays crisp on dense screens (the help panel shows it
// at a pixel ratio of 2).
//
// Usage: arraylab_drawpictures <output folder>   (writes help1.png .. help4.png)

#include <QGuiApplication>
#include <QTextStream>

#include "pictures/HelpPicture.h"

int main(int argc, char *argv[]) {
    // Draws without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: arraylab_drawpictures <output folder>\n";
        return 2;
    }
    constexpr qreal kScale = 2;  // the stored pictures: twice their natural size
    if (drawHelpPicture(listings::listing(1), 1).isNull()) {
        err << "the PT Sans family is missing (Debian: apt-get install fonts-paratype)\n";
        return 1;
    }

    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int number = 1; number <= listings::kCount; ++number) {
        const listings::Listing &pic = listings::listing(number);
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(pic.file);
        // Quality 0 asks for the strongest compression; PNG stays lossless.
        if (!toInkPalette(drawHelpPicture(pic, kScale)).save(path, "PNG", 0)) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
