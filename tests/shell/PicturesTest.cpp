/*
 * Tests Pictures, the named cache over the embedded pictures listed in assets::kPictures. The
 * tests check that every listed picture loads at its listed size and at double density, and that
 * each resource is stored uncompressed with zlib's strongest level inside the PNG. They check that
 * lookups are case-sensitive and cached, and that a failed or throwing open is retried instead of
 * kept; OpenerGuard swaps in a test opener for those cases. The name choosers map size class,
 * state and appearance to picture names, with an empty name outside their ranges.
 */
#include <gtest/gtest.h>

#include <QPixmap>
#include <QResource>
#include <stdexcept>

#include "pirates/engine/Fleet.h"
#include "shell/Pictures.h"

namespace {

using Listed = assets::ListedPicture;
// A reference to the table of listed pictures, which gives each picture's name, width and height.
constexpr auto& kListed = assets::kPictures;

// Restores the resource opener however a test ends.
struct OpenerGuard {
    explicit OpenerGuard(Pictures::Opener opener) { Pictures::setOpener(std::move(opener)); }
    ~OpenerGuard() { Pictures::setOpener({}); }
    OpenerGuard(const OpenerGuard&) = delete;
    OpenerGuard& operator=(const OpenerGuard&) = delete;
};

TEST(Pictures, ListHoldsTheFiftyThreeNames) {
    // Pins the table's length at 53, so a picture added or dropped must update this count.
    EXPECT_EQ(std::size(kListed), 53u);
}

// For a listed 32x32 picture, the plain form is 32x32 pixels. The 2.0 form is 64x64 pixels with
// ratio 2, and both report a logical size of 32x32.
TEST(Pictures, EveryPictureLoadsAtItsSizeAndHasADoubleSizeForm) {
    for (const Listed& listed : kListed) {
        SCOPED_TRACE(listed.name);
        const QPixmap picture = Pictures::get(QString::fromLatin1(listed.name));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(listed.width, listed.height));
        EXPECT_EQ(Pictures::logicalSize(picture), QSize(listed.width, listed.height));

        // Opened directly from the resources at ratio 2.0, bypassing the get cache.
        const QPixmap dense = Pictures::openFromResources(QString::fromLatin1(listed.name), 2.0);
        ASSERT_FALSE(dense.isNull());
        EXPECT_EQ(dense.size(), QSize(listed.width * 2, listed.height * 2));
        EXPECT_EQ(dense.devicePixelRatio(), 2.0);
        EXPECT_EQ(Pictures::logicalSize(dense), QSize(listed.width, listed.height));
    }
}

// The level class zlib writes into the header of a PNG's pixel data: 3 for its strongest
// levels, 2 for its default one; -1 when the file has no pixel data.
int deflateLevelClass(const QByteArray& png) {
    // Each PNG chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC. The
    // walk starts after the 8-byte signature.
    qsizetype at = 8;  // past the signature
    // at + 10 <= size keeps byte at+9, the second byte of the chunk's data, in range before it is
    // read.
    while (at + 10 <= png.size()) {
        const auto byte = [&](qsizetype i) {
            return static_cast<uint32_t>(static_cast<uint8_t>(png[i]));
        };
        const uint32_t length =
            byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        // At the first IDAT chunk, the data opens with zlib's two header bytes at at+8 and at+9.
        // The top two bits of the second byte are the level class: for example, 0xC0 or more gives
        // 3. Later IDAT chunks are not read.
        if (png.mid(at + 4, 4) == "IDAT") return static_cast<int>(byte(at + 9) >> 6);
        // Skips 4 length + 4 type + length data + 4 CRC bytes, which lands at the next chunk's
        // length field.
        at += 12 + static_cast<qsizetype>(length);
    }
    return -1;
}

// The pictures are most of the program: each is embedded as the drawer wrote it (a
// second compression would unpack it into the heap first), at zlib's strongest level.
TEST(Pictures, EveryPictureIsEmbeddedAtFullCompression) {
    // Opens one picture through Pictures before the raw resources are inspected.
    ASSERT_FALSE(Pictures::openFromResources(QStringLiteral("Quendal32"), 1.0).isNull());
    for (const Listed& listed : kListed) {
        // Both the plain and the @2x file of each picture are checked.
        for (const char* suffix : {".png", "@2x.png"}) {
            const QString path =
                QStringLiteral(":/pictures/") + QString::fromLatin1(listed.name) + suffix;
            SCOPED_TRACE(path.toStdString());
            const QResource resource(path);
            ASSERT_TRUE(resource.isValid());
            // The resource is stored as written, so uncompressedData below is the PNG file itself.
            EXPECT_EQ(resource.compressionAlgorithm(), QResource::Compression::NoCompression);
            EXPECT_EQ(deflateLevelClass(resource.uncompressedData()), 3);
        }
    }
}

TEST(Pictures, NamedAccessorsReturnThePictureOfTheirName) {
    // A named accessor and get with the same name return the same cached pixmap, as the equal
    // cacheKey shows.
    EXPECT_EQ(Pictures::Overloadengl640().cacheKey(), Pictures::get("Overloadengl640").cacheKey());
    EXPECT_EQ(Pictures::CompradorClose640().size(), QSize(14, 19));
    EXPECT_EQ(Pictures::Quendal32().size(), QSize(32, 32));
    EXPECT_EQ(Pictures::nefrak32().size(), QSize(32, 32));
    EXPECT_EQ(Pictures::SavedGmsBg234mDark().size(), QSize(234, 120));
}

TEST(Pictures, NamesAreCaseSensitive) {
    // Only the exact spelling is found; "Blue640" and "quendal32" give null pictures.
    EXPECT_FALSE(Pictures::get("blue640").isNull());
    EXPECT_TRUE(Pictures::get("Blue640").isNull());
    EXPECT_TRUE(Pictures::get("quendal32").isNull());
}

TEST(Pictures, UnknownOrEmptyNameGivesNullPicture) {
    EXPECT_TRUE(Pictures::get("NoSuchPicture").isNull());
    EXPECT_TRUE(Pictures::get(QString()).isNull());
}

// Equal cache keys show that the second call returns the cached pixmap and does not reload it.
TEST(Pictures, TwoCallsReturnTheSamePicture) {
    const QPixmap first = Pictures::Hafen6();
    const QPixmap second = Pictures::Hafen6();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
}

// A null result is not cached, so both failed lookups ask the opener, making 2 asks. The first
// good result is kept: after the third ask, a further get returns it without asking again.
TEST(Pictures, MissingPictureIsAskedForAgainAndKeptOnceDelivered) {
    int asked = 0;
    bool available = false;
    const OpenerGuard guard([&](const QString&) {
        ++asked;
        if (!available) return QPixmap();
        QPixmap picture(4, 3);
        picture.fill(Qt::red);
        return picture;
    });
    EXPECT_TRUE(Pictures::get("LateArrival").isNull());
    EXPECT_TRUE(Pictures::get("LateArrival").isNull());
    EXPECT_EQ(asked, 2);

    available = true;
    const QPixmap delivered = Pictures::get("LateArrival");
    ASSERT_FALSE(delivered.isNull());
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(Pictures::get("LateArrival").cacheKey(), delivered.cacheKey());
    EXPECT_EQ(asked, 3);
}

// An exception from the opener reaches the caller of get, and nothing is cached. Each of the two
// calls asks again, making 2 asks.
TEST(Pictures, FailureWhileOpeningReachesTheCallerAndIsRetried) {
    int asked = 0;
    const OpenerGuard guard([&](const QString&) -> QPixmap {
        ++asked;
        throw std::runtime_error("disk on fire");
    });
    EXPECT_THROW(Pictures::get("Unlucky"), std::runtime_error);
    EXPECT_THROW(Pictures::get("Unlucky"), std::runtime_error);
    EXPECT_EQ(asked, 2);
}

// Size classes 0, 1 and 2 choose the 640, 1024 and 1600 pictures. Class 3 and -1 give an empty
// name.
TEST(Pictures, ProductPictureBySizeClassAndAppearance) {
    EXPECT_EQ(Pictures::productPictureName(0, false), "Qd640Bright");
    EXPECT_EQ(Pictures::productPictureName(0, true), "Qd640Dark");
    EXPECT_EQ(Pictures::productPictureName(1, true), "Qd1024Dark");
    EXPECT_EQ(Pictures::productPictureName(2, false), "Qd1600Bright");
    EXPECT_EQ(Pictures::productPictureName(3, false), "");
    EXPECT_EQ(Pictures::productPictureName(-1, true), "");
}

// In these cases an occupied, selected slot gets "m", an empty slot gets "h" whether selected or
// not, and an occupied, unselected slot gets neither. Size classes 0, 1 and 2 give 144, 234 and
// 325, and classes outside 0 to 2 give an empty name.
TEST(Pictures, SavedGameSlotByStateSizeAndAppearance) {
    struct Case {
        int64_t size;
        bool selected, occupied, dark;
        const char* expected;
    };
    const Case cases[] = {
        {1, true, true, true, "SavedGmsBg234mDark"},
        {1, true, false, true, "SavedGmsBg234hDark"},
        {1, false, false, true, "SavedGmsBg234hDark"},
        {1, false, true, true, "SavedGmsBg234Dark"},
        {0, true, true, false, "SavedGmsBg144mBright"},
        {2, false, true, true, "SavedGmsBg325Dark"},
        {1, false, false, false, "SavedGmsBg234hBright"},
        {3, true, true, false, ""},
        {-1, false, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Pictures::savedGameSlotName(c.size, c.selected, c.occupied, c.dark), c.expected);
    }
}

// The overloads without an appearance argument read the installed dark-appearance query on every
// call, so changing the flag alone changes the next name. The query is reset to nullptr at the
// end.
TEST(Pictures, AppearanceFollowsTheDesktopAtEachCall) {
    bool dark = false;
    platform::setDarkAppearanceQuery([&] { return dark; });
    EXPECT_EQ(Pictures::productPictureName(1), "Qd1024Bright");
    EXPECT_EQ(Pictures::savedGameSlotName(0, false, true), "SavedGmsBg144Bright");
    dark = true;
    EXPECT_EQ(Pictures::productPictureName(1), "Qd1024Dark");
    EXPECT_EQ(Pictures::savedGameSlotName(0, false, true), "SavedGmsBg144Dark");
    platform::setDarkAppearanceQuery(nullptr);
}

TEST(Pictures, SplashAndOverloadVariants) {
    EXPECT_EQ(Pictures::splashPictureName(0), "StartfensterBild640");
    EXPECT_EQ(Pictures::splashPictureName(1), "StartfensterBild1024");
    EXPECT_EQ(Pictures::splashPictureName(2), "StartfensterBild1600");
    // Classes outside 0 to 2 give an empty splash name.
    EXPECT_EQ(Pictures::splashPictureName(7), "");
    // "english" and "German" are the accepted spellings here. "french" and an empty language give
    // an empty name.
    EXPECT_EQ(Pictures::overloadMarkName("english"), "Overloadengl640");
    EXPECT_EQ(Pictures::overloadMarkName("German"), "Overloadger640");
    EXPECT_EQ(Pictures::overloadMarkName("french"), "");
    EXPECT_EQ(Pictures::overloadMarkName(""), "");
}

// For each size class 0 to 2, every name the choosers can return must load. That covers product
// and slot names in both appearances and all four slot states, the splash, and the fleet layout's
// sea, front and rear pictures.
TEST(Pictures, EveryChosenVariantExists) {
    for (int64_t size = 0; size <= 2; ++size) {
        for (const bool dark : {false, true}) {
            EXPECT_FALSE(Pictures::get(Pictures::productPictureName(size, dark)).isNull());
            for (const bool selected : {false, true}) {
                for (const bool occupied : {false, true}) {
                    const QString name =
                        Pictures::savedGameSlotName(size, selected, occupied, dark);
                    EXPECT_FALSE(Pictures::get(name).isNull()) << name.toStdString();
                }
            }
        }
        EXPECT_FALSE(Pictures::get(Pictures::splashPictureName(size)).isNull());
        const Piratenmodul::FleetLayout& fleet = Piratenmodul::fleetLayout(size);
        for (const char* name : {fleet.seaPicture, fleet.frontPicture, fleet.rearPicture}) {
            EXPECT_FALSE(Pictures::get(QString::fromLatin1(name)).isNull()) << name;
        }
    }
}

}  // namespace
