// Renders an SVG icon to square PNGs at build time:
//   ondrale-rendericon ICON.svg SIZE OUT.png [SIZE OUT.png …]
// The SVG image plugin of Qt does the drawing, so the build needs no SVG
// library of its own.

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4 || args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: %s ICON.svg SIZE OUT.png [SIZE OUT.png ...]\n", argv[0]);
        return 2;
    }
    for (qsizetype i = 2; i + 1 < args.size(); i += 2) {
        const int size = args.at(i).toInt();
        QImageReader reader(args.at(1));
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        if (size <= 0 || image.isNull()) {
            std::fprintf(stderr, "cannot render %s at %s: %s\n", qPrintable(args.at(1)),
                         qPrintable(args.at(i)), qPrintable(reader.errorString()));
            return 1;
        }
        if (!image.save(args.at(i + 1), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(i + 1)));
            return 1;
        }
    }
    return 0;
}
