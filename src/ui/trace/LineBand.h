#pragma once
// The step player's band over a help picture: a light band behind the executed line, at its
// place from the listing table, and a pointer in the margin. A child laid over the picture
// that paints only itself, so hiding it shows the picture exactly as it was.
//
// The band is multiplied into what lies beneath it, which costs far more than copying the
// same pixels. So where it can, the band keeps a copy of the picture under it and of each
// line's band drawn over that copy, and paints from them as an opaque widget: a step copies
// two strips and nothing beneath repaints. A copy is exact when the band lies on whole device
// pixels of a backing image and the picture covers everything beneath it; otherwise the band
// is drawn over the picture as it stands.

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "trace/Listings.h"

class LineBand : public QWidget {
public:
    explicit LineBand(QWidget *parent);
    // The line `index` (0-based) of the listing run on `count` values: on the grid's 100 the
    // band shows that listing's own picture, with the grid's bounds, beneath it.
    void setLine(int listing, int index, int count = listings::kLineCount);
    int line() const { return index_; }
    // Plain, the band keeps no copy and is always drawn over the picture: what the copies
    // must look like.
    void setPlain(bool plain);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;  // the copies go: what lies beneath may change

private:
    // What a copy is taken for: the band's size, the pixel ratio, the backing image's format.
    struct Copied {
        QSize size;
        qreal dpr = 1;
        QImage::Format format = QImage::Format_Invalid;
        bool operator==(const Copied &o) const {
            return size == o.size && dpr == o.dpr && format == o.format;
        }
    };
    // What a copy taken now would be for; nothing where none could be exact.
    std::optional<Copied> copyable() const;
    void takeCopy(const Copied &what);  // leaves no copy where the picture does not cover
    bool copied();                      // a copy taken for now stands ready
    void forget();
    QRect stripOf(int index) const;  // what line `index`'s band touches
    void drawBand(QPainter &p, int index) const;
    bool setOpaque(bool opaque);  // true when that changed

    bool ownPicture() const { return count_ != listings::kLineCount; }

    int listing_ = 0;
    int index_ = -1;
    int count_ = listings::kLineCount;
    bool plain_ = false;
    std::optional<Copied> copied_;  // what beneath_ and lit_ were taken for
    QImage beneath_;                // the picture under the band; null when it shows through
    std::vector<QImage> lit_;       // for each line, its strip of beneath_ with the band drawn
};
