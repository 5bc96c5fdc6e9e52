// render-icon PNG PIXELS SVG...: draws the SVG files over one another into a square PNG file. Needs no display.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <iostream>
#include <span>

int main(int argc, char** argv)
{
    const std::span arguments(argv + 1, argv + argc);
    if (arguments.size() < 3)
    {
        std::cerr << "usage: render-icon PNG PIXELS SVG...\n";
        return EXIT_FAILURE;
    }

    const int pixels = QString(arguments[1]).toInt();
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (const char* file : arguments.subspan(2))
    {
        QSvgRenderer layer(QString::fromUtf8(file));
        if (!layer.isValid())
            return EXIT_FAILURE;
        QPainter painter(&image);
        layer.render(&painter);
    }
    return image.save(QString::fromUtf8(arguments[0])) ? EXIT_SUCCESS : EXIT_FAILURE;
}
