// Renders the program's SVG icon as PNG pictures of the usual sizes for the
// desktop's icon theme: render-icon ICON.svg FOLDER SIZE... writes
// FOLDER/SIZE/NAME.png for each size, NAME being the icon's file name.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {

bool Render(QSvgRenderer& icon, int size, const QString& path) {
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    icon.render(&painter);
    painter.end();
    return QDir().mkpath(QFileInfo(path).path()) && picture.save(path, "PNG");
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    QTextStream errors(stderr);
    if (arguments.size() < 4) {
        errors << "usage: render-icon ICON.svg FOLDER SIZE...\n";
        return 2;
    }
    QSvgRenderer icon(arguments[1]);
    if (!icon.isValid()) {
        errors << "render-icon: cannot read " << arguments[1] << "\n";
        return 1;
    }
    const QString name = QFileInfo(arguments[1]).completeBaseName() + QStringLiteral(".png");
    for (const QString& size : arguments.mid(3)) {
        const int pixels = size.toInt();
        const QString path = arguments[2] + QLatin1Char('/') + size + QLatin1Char('/') + name;
        if (pixels <= 0 || !Render(icon, pixels, path)) {
            errors << "render-icon: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
