// Choosing the cross-promotion entry to show and fetching its picture, against a loopback server.
#include "AppFrame/AppConfig.h"
#include "ConfigFixture.h"
#include "engine/base/Log.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using engine::FileUtils;
using engine::Random;

class CrossPromotionTest : public ConfigFixture {
protected:
    AppConfig* config = AppConfig::getInstance();

    // Entries whose pictures ship with the app, so they are available at once.
    void shipPicture(const std::string& name) { resources.write("Configs/Images/" + name, pngBytes()); }

    CustomCBData entry(int id, const std::string& bundle, const std::string& image) {
        CustomCBData e;
        e.id = id;
        e.name = "name" + std::to_string(id);
        e.bundleId = bundle;
        e.imageURL = image;
        return e;
    }
    // Stores a list whose weights are dealt from the scripted draws.
    void storeList(const std::vector<CustomCBData>& list, std::initializer_list<double> draws) {
        Random::queue(draws);
        aux->setLocalCustomCBDatas(list, "[]");
        Random::clearQueue();
    }
    std::string picturePath(const std::string& name) const {
        return writable.path() + CustomCBImageDownload::kImageFolder + name;
    }
    int shownId() { return config->getCustomCBData().id; }
};

TEST_F(CrossPromotionTest, EntriesComeInTheDealtOrderUntilEachIsMarked) {
    for (const char* n : {"a.png", "b.png", "c.png"}) shipPicture(n);
    const std::vector<CustomCBData> list = {entry(1, "A", "http://h/a.png"), entry(2, "B", "http://h/b.png"),
                                            entry(3, "C", "http://h/c.png")};
    // Pool 0,1,2: A takes 1, B takes 2 (index 1 of 0,2), C takes 0 → order B, A, C.
    storeList(list, {1, 1, 0});
    EXPECT_EQ(shownId(), 2);
    EXPECT_EQ(shownId(), 2);
    config->setCurrentCustomCBShowed();
    EXPECT_EQ(shownId(), 1);
    config->setCurrentCustomCBShowed();
    EXPECT_EQ(shownId(), 3);
    config->setCurrentCustomCBShowed();
    EXPECT_TRUE(aux->isMarkedShown("C"));
    // All used up: the next choice deals anew, with the marks cleared.
    Random::queue({0, 0, 0});
    EXPECT_EQ(shownId(), 3);  // weights 0,1,2 → C first
    EXPECT_FALSE(aux->isMarkedShown("B"));
}

TEST_F(CrossPromotionTest, DealingGivesAPermutationAndDrawsDiffer) {
    std::vector<CustomCBData> list;
    for (int i = 0; i < 8; ++i) list.push_back(entry(i, "b" + std::to_string(i), ""));
    aux->setLocalCustomCBDatas(list, "[]");
    auto weights = [&] {
        std::vector<int> w;
        for (const auto& e : aux->getLocalCustomCBDatas()) w.push_back(e.weight);
        return w;
    };
    const std::vector<int> first = weights();
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Within the same second a new dealing still gives a new order.
    aux->randomCustomCBWeight();
    EXPECT_NE(weights(), first);
}

TEST_F(CrossPromotionTest, UnavailableEntriesAreSkipped) {
    for (const char* n : {"a.png", "b.png", "c.png", "d.png"}) shipPicture(n);
    CustomCBData noId = entry(-1, "N", "http://h/a.png");
    CustomCBData installed = entry(2, "I", "http://h/b.png");
    CustomCBData noPicture = entry(3, "P", "");
    CustomCBData good = entry(4, "G", "http://h/d.png");
    CustomCBData::setInstalledChecker([](const CustomCBData& e) { return e.bundleId == "I"; });
    storeList({noId, installed, noPicture, good}, {3, 2, 1, 0});  // good has the lowest weight
    EXPECT_EQ(shownId(), 4);
    config->setCurrentCustomCBShowed();
    EXPECT_TRUE(aux->isMarkedShown("G"));
    // Nothing left: every choice deals anew and finds the same single entry.
    EXPECT_EQ(shownId(), 4);
}

TEST_F(CrossPromotionTest, SameBundleShareOneMark) {
    shipPicture("a.png");
    storeList(
        {entry(1, "same", "http://h/a.png"), entry(2, "same", "http://h/a.png"), entry(3, "other", "http://h/a.png")},
        {2, 1, 0});  // weights 2, 1, 0
    EXPECT_EQ(shownId(), 1);
    config->setCurrentCustomCBShowed();
    EXPECT_EQ(shownId(), 3);
}

TEST_F(CrossPromotionTest, ChosenEntryStaysUntilMarkedEvenWhenAListArrives) {
    shipPicture("a.png");
    shipPicture("b.png");
    storeList({entry(1, "A", "http://h/a.png"), entry(2, "B", "http://h/b.png")}, {0, 0});  // A 0, B 1
    EXPECT_EQ(shownId(), 2);
    // A new list lands between two of the Java layer's reads.
    storeList({entry(1, "A", "http://h/a.png"), entry(2, "B", "http://h/b.png")}, {1, 0});  // A 1, B 0
    EXPECT_EQ(shownId(), 2);
    EXPECT_EQ(config->getCustomCBData().name, "name2");
    config->setCurrentCustomCBShowed();
    EXPECT_EQ(shownId(), 1);
    // An entry whose app gets installed is dropped at once; with nothing left a new dealing
    // clears the marks and B comes round again.
    CustomCBData::setInstalledChecker([](const CustomCBData& e) { return e.bundleId == "A"; });
    EXPECT_EQ(shownId(), 2);
}

TEST_F(CrossPromotionTest, PictureIsDownloadedOnceAndThenOffered) {
    server.set("/img/pic1.png", 200, pngBytes());
    const std::string url = server.url("/img/pic1.png");
    storeList({entry(5, "P", url)}, {0});
    EXPECT_EQ(shownId(), -1);
    EXPECT_EQ(shownId(), -1);  // a second test does not ask again
    pump();
    EXPECT_EQ(server.requests("/img/pic1.png"), 1);
    EXPECT_EQ(TempDir::read(picturePath("pic1.png")), pngBytes());
    EXPECT_EQ(shownId(), 5);
    EXPECT_EQ(aux->getShowingCustomCBData().getLocalImagePath(), picturePath("pic1.png"));
    EXPECT_FALSE(FileUtils::getInstance().isFileExist(writable.path() + "pic1.png"));
}

TEST_F(CrossPromotionTest, ShippedPictureWinsAndInstalledAppsStillFetch) {
    shipPicture("pic1.png");
    const CustomCBData shipped = entry(1, "S", "http://h/promo/pic1.png");
    EXPECT_EQ(shipped.getLocalImagePath(), resources.path() + "Configs/Images/pic1.png");
    server.set("/img/i.png", 200, pngBytes());
    CustomCBData::setInstalledChecker([](const CustomCBData&) { return true; });
    const CustomCBData installed = entry(2, "I", server.url("/img/i.png"));
    EXPECT_FALSE(installed.isAvailable());
    pump();
    EXPECT_EQ(server.requests("/img/i.png"), 1);
}

TEST_F(CrossPromotionTest, BadDownloadsWriteNothing) {
    writable.write("screen.png", "the last screenshot");
    const std::string big = pngBytes() + std::string(CustomCBImageDownload::kMaxPictureBytes, 'x');
    struct Case {
        std::string path;
        int status;
        std::string body;
    } cases[] = {
        {"/img/missing.png", 404, pngBytes()},
        {"/img/broken.png", 500, pngBytes()},
        {"/img/portal.png", 200, "<html>login</html>"},
        {"/img/big.png", 200, big},
        {"/img/screen.jpg", 200, "GIF89a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        server.set(c.path, c.status, c.body);
        const CustomCBData e = entry(1, "X", server.url(c.path));
        EXPECT_EQ(e.getLocalImagePath(), "");
        pump();
        const std::string name = CustomCBImageDownload::getImageNameOfUrl(c.path);
        EXPECT_FALSE(FileUtils::getInstance().isFileExist(picturePath(name)));
        // Not asked again while the app runs.
        EXPECT_EQ(e.getLocalImagePath(), "");
        pump();
        EXPECT_EQ(server.requests(c.path), 1);
    }
    EXPECT_EQ(TempDir::read(writable.path() + "screen.png"), "the last screenshot");
    for (const auto& name : FileUtils::getInstance().listFiles(writable.path() + CustomCBImageDownload::kImageFolder))
        ADD_FAILURE() << "left behind: " << name;
}

TEST_F(CrossPromotionTest, UnsafeNamesAreNeverFetched) {
    for (const std::string path : {"/x/..%2FUserDefault.json", "/x/UserDefault.json", "/x/", "/x/.png"}) {
        server.set(path, 200, pngBytes());
        const CustomCBData e = entry(1, "X", server.url(path));
        EXPECT_EQ(e.getLocalImagePath(), "") << path;
        pump();
        EXPECT_EQ(server.requests(path), 0) << path;
    }
}

TEST_F(CrossPromotionTest, SafeNameLandsInThePictureAreaOnly) {
    writable.write("screen.png", "the last screenshot");
    server.set("/img/screen.png", 200, jpegBytes());
    const CustomCBData e = entry(1, "X", server.url("/img/screen.png"));
    e.getLocalImagePath();
    pump();
    EXPECT_EQ(TempDir::read(writable.path() + "screen.png"), "the last screenshot");
    EXPECT_EQ(e.getLocalImagePath(), picturePath("screen.png"));
}

TEST_F(CrossPromotionTest, EmptyPictureAnswerIsAskedAgain) {
    server.set("/img/e.png", 200, "");
    const CustomCBData e = entry(1, "X", server.url("/img/e.png"));
    e.getLocalImagePath();
    pump();
    EXPECT_FALSE(CustomCBImageDownload::getInstance()->isStarted(e.imageURL));
    server.set("/img/e.png", 200, pngBytes());
    e.getLocalImagePath();
    pump();
    EXPECT_EQ(server.requests("/img/e.png"), 2);
    EXPECT_EQ(e.getLocalImagePath(), picturePath("e.png"));
}

TEST_F(CrossPromotionTest, FetchedListStartsItsDownloadsAndClearsMarks) {
    shipPicture("a.png");
    storeList({entry(1, "A", "http://h/a.png")}, {0});
    config->setCurrentCustomCBShowed();
    ASSERT_TRUE(aux->isMarkedShown("A"));
    server.set(versionPath("2.1"), 200, "{}");
    server.set("/img/n.png", 200, pngBytes());
    server.set(listPath("1.0.0"), 200,
               "[" + entryJson(1, "A", "http://h/a.png") + "," + entryJson(2, "N", server.url("/img/n.png")) + "]");
    config->doGetConfig("2.1");
    pump();
    EXPECT_FALSE(aux->isMarkedShown("A"));
    EXPECT_EQ(server.requests("/img/n.png"), 1);
    EXPECT_EQ(aux->getLocalCustomCBDatas().size(), 2u);
}

// Dealing takes its draws from the one random source and leaves its stream alone, so the games'
// draws after a dealing go on where they were.
TEST_F(CrossPromotionTest, DealingDrawsFromTheOneSourceWithoutSeedingIt) {
    Random::seed(77);
    std::vector<long> stream;
    for (int k = 0; k < 8; ++k) stream.push_back(Random::random());
    Random::seed(77);
    aux->setLocalCustomCBDatas({entry(1, "a", ""), entry(2, "b", ""), entry(3, "c", "")}, "[]");
    aux->randomCustomCBWeight();
    std::vector<long> after;
    for (int k = 0; k < 2; ++k) after.push_back(Random::random());
    EXPECT_EQ(after, std::vector<long>(stream.begin() + 6, stream.end()));
}

TEST_F(CrossPromotionTest, AFetchedListWithoutTheChosenEntryDropsItAndDealsAgain) {
    shipPicture("a.png");
    shipPicture("n.png");
    storeList({entry(1, "A", "http://h/a.png")}, {0});
    ASSERT_EQ(shownId(), 1);  // chosen, and being read
    server.set(versionPath("2.1"), 200, "{}");
    server.set(listPath("1.0.0"), 200, "[" + entryJson(2, "N", "http://h/n.png") + "]");
    config->doGetConfig("2.1");
    pump();
    ASSERT_EQ(aux->getLocalCustomCBDatas().size(), 1u);
    for (int read = 0; read < 3; ++read) {
        const CustomCBData shown = config->getCustomCBData();
        EXPECT_EQ(shown.id, 2) << "read " << read;
        EXPECT_EQ(shown.storeURL, "store2") << "read " << read;
    }
}

// While the game is in the background no frame runs, and answers wait for one. Pictures are
// stored by the workers that fetched them, so nothing of them waits, and the first frame back
// has nothing heavy left to do.
TEST_F(CrossPromotionTest, PicturesAreStoredWhileNoFrameRuns) {
    constexpr int kPictures = 16;
    const std::string picture = pngBytes() + std::string(CustomCBImageDownload::kMaxPictureBytes - 15, 'p');
    std::vector<CustomCBData> entries;
    for (int i = 0; i < kPictures; ++i) {
        const std::string path = "/img/big" + std::to_string(i) + ".png";
        server.set(path, 200, picture);
        entries.push_back(entry(i, "B" + std::to_string(i), server.url(path)));
        EXPECT_EQ(entries.back().getLocalImagePath(), "");
    }
    step();  // the requests go out; the game goes to the background
    ASSERT_TRUE(client->waitUntilIdle(kWaitLimit));
    for (int i = 0; i < kPictures; ++i)
        EXPECT_EQ(TempDir::read(picturePath("big" + std::to_string(i) + ".png")).size(), picture.size()) << i;

    const auto start = std::chrono::steady_clock::now();
    step();  // the first frame back
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, kFrame);
    for (const CustomCBData& e : entries) EXPECT_FALSE(CustomCBImageDownload::getInstance()->isStarted(e.imageURL));
    EXPECT_EQ(entries[0].getLocalImagePath(), picturePath("big0.png"));
}
