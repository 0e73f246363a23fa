/*
 * Checks the start-up window in two steps: first that it shows its picture unscaled and unframed
 * in the corner of the screen, then that the picture itself looks like cards on green felt. The
 * second test judges colours by share and not pixel by pixel, so details of the drawing may
 * change.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QSet>

#include "extras/start_up_window.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

TEST(StartUpWindow, ShowsADrawnPictureAtTheScreensTopLeftWithTheBusyPointer) {
    StartUpWindow window;
    window.show();

    EXPECT_EQ(window.size(), TwipsSize(7650, 6135));
    EXPECT_EQ(window.pos(), window.screen()->availableGeometry().topLeft());
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));

    const QImage shown = window.grab().toImage();
    // Images of different formats do not compare equal, so the picture is first brought to the
    // format of the grabbed one.
    EXPECT_EQ(shown, window.Picture().toImage().convertToFormat(shown.format()));
}

TEST(StartUpPicture, IsFeltWithWhiteCardsAndManyColours) {
    const QImage picture = StartUpWindow().Picture().toImage();
    QSet<QRgb> colours;
    int green = 0;
    int white = 0;
    // Every second pixel in both directions is enough for the shares, a quarter of the picture.
    for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) {
            const QColor pixel = picture.pixelColor(x, y);
            colours.insert(pixel.rgb());
            if (pixel.green() > pixel.red() + 40 && pixel.green() > pixel.blue() + 40) ++green;
            if (pixel.red() > 240 && pixel.green() > 240 && pixel.blue() > 240) ++white;
        }
    }
    const int samples = (picture.width() / 2) * (picture.height() / 2);
    EXPECT_GT(colours.size(), 100);
    EXPECT_GT(green, samples / 3);   // the felt covers most of it
    EXPECT_GT(white, samples / 20);  // the cards stand out on it
}

}  // namespace
}  // namespace trumbello
