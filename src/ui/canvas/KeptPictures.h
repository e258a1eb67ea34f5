#pragma once
// The pictures the fast canvas keeps: each is what one drawing left on a cleared canvas in one
// state, with the position and the results it left and, while a listener is told every
// drawing, the drawings that made it. The last two are kept, newest first, one per size class,
// so that a resize there and back copies both.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

// Everything a picture drawn from a cleared canvas depends on, besides the image's size and
// ratio. The world rectangle is not here: the canvas has only the one.
struct PictureState {
    QString name;  // which picture
    int drawWidth = 1;
    QColor fore;
    double fontSize = 0;
    bool bold = false;
    QPointF current;
    bool operator==(const PictureState &o) const {
        return name == o.name && drawWidth == o.drawWidth && fore == o.fore &&
               fontSize == o.fontSize && bold == o.bold && current == o.current;
    }
};

// One drawing, as a listener is told it again when a kept picture is copied back.
struct CanvasDrawing {
    enum Kind { Dot, Line, Text } kind;
    QPointF a, b;
    int width;
    QColor colour;
    QString text;
    double points;
    bool bold;
};

class KeptPictures {
public:
    struct Key {
        PictureState state;
        QSize device;
        qreal dpr = 1;
        bool operator==(const Key &o) const {
            return state == o.state && device == o.device && dpr == o.dpr;
        }
    };
    struct Picture {
        Key key;
        QImage image;
        QPointF current;
        std::function<void()> setResults;
        std::vector<CanvasDrawing> drawings;
    };

    // The picture kept for `key`; null when there is none.
    const Picture *find(const Key &key) const {
        for (const Picture &p : pictures_)
            if (p.key == key) return &p;
        return nullptr;
    }
    void keep(Picture picture) {
        pictures_.insert(pictures_.begin(), std::move(picture));
        if (pictures_.size() > kKept) pictures_.pop_back();
    }
    void clear() { pictures_.clear(); }

private:
    static constexpr size_t kKept = 2;
    std::vector<Picture> pictures_;
};
