#include "table/card_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace trumbello {
namespace {

const QSize kCardSize(60, 84);
constexpr qreal kRatio = 2.0;

// Loading a deck parses a large SVG file: one for the whole program, read on
// the worker thread as the program reads it (the others are read when first
// used). The test waits for it: a worker still drawing on Qt when the
// application has gone would crash the test program at its end.
CardPictures& Deck() {
    static CardPictures deck;
    deck.Preload();
    deck.Available();
    return deck;
}

CardPictures& NoDeck() {
    static const QTemporaryDir empty;
    static CardPictures pictures(empty.path());
    return pictures;
}

bool HasSeveralColours(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first) return true;
        }
    }
    return false;
}

QImage PictureImage(CardPictures& pictures, int number) {
    return pictures.Picture(number, kCardSize, kRatio).toImage();
}

TEST(CardPicturesTest, TheInstalledDeckIsFound) {
    EXPECT_TRUE(Deck().Available());
    EXPECT_TRUE(Deck().MissingMessage().isEmpty());
}

TEST(CardPicturesTest, AMissingDeckNamesThePackageToInstall) {
    EXPECT_FALSE(NoDeck().Available());
    EXPECT_TRUE(NoDeck().MissingMessage().contains("kdegames-card-data-kf5"));
}

TEST(CardPicturesTest, ADamagedDeckCountsAsMissing) {
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("svg-nicu-white"));
    QFile deck(folder.filePath("svg-nicu-white/white.svgz"));
    ASSERT_TRUE(deck.open(QIODevice::WriteOnly));
    deck.write("not a compressed SVG file");
    deck.close();
    const CardPictures pictures(deck.fileName());
    EXPECT_FALSE(pictures.Available());
    EXPECT_FALSE(pictures.MissingMessage().isEmpty());
}

TEST(CardPicturesTest, OnlyNumbersOneToFiftyNineAndNonEmptySizesHavePictures) {
    EXPECT_TRUE(Deck().Picture(0, kCardSize, 1).isNull());
    EXPECT_TRUE(Deck().Picture(60, kCardSize, 1).isNull());
    EXPECT_TRUE(Deck().Picture(1, QSize(0, 84), 1).isNull());
    EXPECT_TRUE(Deck().Picture(1, kCardSize, 0).isNull());
}

TEST(CardPicturesTest, TheSameRequestReturnsTheKeptPicture) {
    const QPixmap first = Deck().Picture(17, kCardSize, kRatio);
    EXPECT_EQ(Deck().Picture(17, kCardSize, kRatio).cacheKey(), first.cacheKey());
    EXPECT_NE(Deck().Picture(17, kCardSize, 1).cacheKey(), first.cacheKey());
    EXPECT_NE(Deck().Picture(17, QSize(61, 84), kRatio).cacheKey(), first.cacheKey());
}

// Resizing the table asks for many sizes in turn: only the latest are kept.
TEST(CardPicturesTest, OnlyTheSizesAskedForLastAreKept) {
    const QTemporaryDir empty;
    CardPictures pictures(empty.path());
    for (int width = 60; width < 110; ++width) {
        for (const int number : {1, 2, 57}) pictures.Picture(number, QSize(width, 84), 1);
    }
    EXPECT_EQ(pictures.KeptCount(), 3 * CardPictures::kKeptSizes);  // widths 106 to 109
    const QPixmap asked = pictures.Picture(1, QSize(106, 84), 1);   // now the latest
    pictures.Picture(1, QSize(200, 84), 1);                         // 107 goes
    EXPECT_EQ(pictures.KeptCount(), 3 * CardPictures::kKeptSizes - 3 + 1);
    EXPECT_EQ(pictures.Picture(1, QSize(106, 84), 1).cacheKey(), asked.cacheKey());
}

// Faces map card numbers to the deck's elements: suits in the order clubs,
// spades, diamonds, hearts, each from the deuce up to the ace.
struct FaceCase {
    int number;
    const char* element;
};

class CardFaceTest : public testing::TestWithParam<FaceCase> {};

TEST_P(CardFaceTest, IsTheDeckElementOfThatCard) {
    QSvgRenderer svg(QStringLiteral("/usr/share/carddecks/svg-nicu-white/white.svgz"));
    QImage expected(kCardSize * kRatio, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter, GetParam().element, QRectF(QPointF(0, 0), QSizeF(expected.size())));
    painter.end();
    const QImage actual = PictureImage(Deck(), GetParam().number)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(actual == expected) << GetParam().element;
}

INSTANTIATE_TEST_SUITE_P(Deck, CardFaceTest,
                         testing::Values(FaceCase{1, "2_club"}, FaceCase{9, "10_club"},
                                         FaceCase{10, "jack_club"}, FaceCase{13, "1_club"},
                                         FaceCase{14, "2_spade"}, FaceCase{25, "king_spade"},
                                         FaceCase{27, "2_diamond"}, FaceCase{38, "king_diamond"},
                                         FaceCase{40, "2_heart"}, FaceCase{51, "king_heart"},
                                         FaceCase{52, "1_heart"}, FaceCase{53, "black_joker"},
                                         FaceCase{54, "red_joker"}),
                         [](const auto& tested) { return std::string(tested.param.element); });

// Every picture, from the deck or drawn when the deck is missing.
class AllPicturesTest : public testing::TestWithParam<bool> {
  protected:
    CardPictures& Pictures() const { return GetParam() ? Deck() : NoDeck(); }
};

TEST_P(AllPicturesTest, AreCardSizedCrispAndNotBlank) {
    for (int number = CardPictures::kFirstPicture; number <= CardPictures::kLastPicture; ++number) {
        const QPixmap picture = Pictures().Picture(number, kCardSize, kRatio);
        ASSERT_FALSE(picture.isNull()) << number;
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(kCardSize)) << number;
        EXPECT_EQ(picture.size(), kCardSize * kRatio) << number;
        EXPECT_TRUE(HasSeveralColours(picture.toImage())) << number;
    }
}

// Also the three backs differ from each other and from every face, and the
// two markers from each other.
TEST_P(AllPicturesTest, AreAllDifferent) {
    std::vector<QImage> images;
    for (int number = CardPictures::kFirstPicture; number <= CardPictures::kLastPicture; ++number) {
        images.push_back(PictureImage(Pictures(), number));
    }
    for (std::size_t a = 0; a < images.size(); ++a) {
        for (std::size_t b = a + 1; b < images.size(); ++b) {
            EXPECT_FALSE(images[a] == images[b]) << "pictures " << a + 1 << " and " << b + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DeckAndDrawn, AllPicturesTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& drawn) {
                             return drawn.param ? "FromDeck" : "DrawnWithoutDeck";
                         });

}  // namespace
}  // namespace trumbello
