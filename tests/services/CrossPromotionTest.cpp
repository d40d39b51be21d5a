/*
 * Tests cross-promotion from the downloaded list to the advert on screen. A loopback HTTP server
 * supplies the list and its pictures; CrossPromotionManager checks both, keeps them in a folder
 * named after the account, and shows a picture whose tap opens the matching store page. The first
 * tests feed the list parser and picture check directly with good and bad input. The others run
 * the whole path, pumping frames until a ready or loading flag changes, and then compare the cache
 * folder, the server's request counts and the links opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/LinkOpener.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "services/ads/CrossPromotionData.h"
#include "services/ads/CrossPromotionManager.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/WaitForDownload.h"

namespace {

using testsupport::LoopbackHttpServer;

// A PNG of the given size as far as its header and end go (nothing here decodes the pixels).
std::string png(std::uint32_t width, std::uint32_t height, bool whole = true) {
  // The explicit lengths here and below matter: some of these pieces contain zero bytes, where a
  // plain literal would end.
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  // PNG numbers are big-endian, so a width of 600 is written as the bytes 00 00 02 58.
  auto be = [&](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xff));
  };
  // The header's data length: four bytes each for width and height plus the five that follow them.
  be(13);
  bytes += "IHDR";
  be(width);
  be(height);
  bytes += std::string("\x08\x06\x00\x00\x00", 5);
  // Left at zero, so these samples pass only as long as the check under test does not verify
  // checksums.
  be(0);  // checksum
  be(4);
  bytes += "IDATxxxx";
  be(0);
  // The closing IEND chunk is 12 bytes: a zero length, the name and its checksum. Leaving it off
  // imitates a download that broke off.
  if (whole) bytes += std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12);
  return bytes;
}

// Gives both orientations the same picture, so the tests do not depend on the screen's shape. The
// texts go in without JSON escaping, so they must not contain quotes or backslashes.
std::string entry(const std::string& id, const std::string& picture) {
  return R"({"bundleID": ")" + id + R"(", "portraitImagePath": ")" + picture +
         R"(", "landscapeImagePath": ")" + picture + R"("})";
}

TEST(CrossPromotionDocument, OnlyTheExpectedShapeWithStoreIdsAndWebPicturesIsRead) {
  const std::string ok = "http://127.0.0.1/p.png";
  struct Case {
    std::string text;
    bool accepted;
  };
  // Empty objects and lists are accepted, but one wrong type or one bad entry refuses the whole
  // document. A store id needs at least one dot, so "game" fails, as do ids with shell or path
  // characters, and a picture must have a web address and not a file one.
  const std::vector<Case> cases = {
      {R"({"interstitialGamesList": {"interstitialDataList": [)" + entry("com.maker.game", ok) + "]}}", true},
      {R"({"bannerGamesList": {"bannerRefreshTime": 5, "bannerDataList": []}})", true},
      {"{}", true},
      {"[]", false},
      {R"({"interstitialGamesList": [1]})", false},
      {R"({"interstitialGamesList": {"interstitialDataList": [)" + entry("com.maker.game", ok),
       false},  // cut short
      {R"({"interstitialGamesList": {"interstitialDataList": [)" + entry("com.evil;rm -rf", ok) + "]}}",
       false},
      {R"({"interstitialGamesList": {"interstitialDataList": [)" + entry("../../etc", ok) + "]}}", false},
      {R"({"interstitialGamesList": {"interstitialDataList": [)" + entry("game", ok) + "]}}", false},
      {R"({"interstitialGamesList": {"interstitialDataList": [)" +
           entry("com.maker.game", "file:///etc/passwd") + "]}}",
       false},
      {R"({"bannerGamesList": {"bannerRefreshTime": "soon"}})", false},
      {"<html>Not Found</html>", false},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(CrossPromotionData::parse(c.text, error).has_value(), c.accepted) << c.text;
  }
  std::string many = R"({"bannerGamesList": {"bannerDataList": [)";
  // The <= makes one entry more than the limit; the entries are all well formed, so the count
  // alone must cause the refusal.
  for (std::size_t i = 0; i <= CrossPromotionData::kMaxEntries; ++i)
    many += (i ? "," : "") + entry("com.a.b", ok);
  std::string error;
  EXPECT_FALSE(CrossPromotionData::parse(many + "]}}", error));
  const auto data = CrossPromotionData::parse(R"({"bannerGamesList": {}})", error);
  ASSERT_TRUE(data);
  // The refresh time used when the document gives none.
  EXPECT_EQ(data->bannerGamesList.bannerRefreshTime, 10);
}

TEST(CrossPromotionDocument, PicturesMustBeWholePngsWithinThePixelCaps) {
  std::string error;
  EXPECT_TRUE(PromotionPicture::acceptable(png(600, 900), error)) << error;
  EXPECT_FALSE(PromotionPicture::acceptable(png(600, 900, false), error));
  // Just 50,000 pixels, far fewer than the 540,000 of the accepted picture, so it has to be the
  // width that is refused.
  EXPECT_FALSE(PromotionPicture::acceptable(png(5000, 10), error));
  EXPECT_FALSE(PromotionPicture::acceptable(png(3000, 3000), error));
  // The padding makes this text and the JPEG start below longer than the 61 bytes of the accepted
  // sample, so they cannot fail merely for being short.
  EXPECT_FALSE(PromotionPicture::acceptable("<html>error</html>" + std::string(64, ' '), error));
  EXPECT_FALSE(PromotionPicture::acceptable("\xff\xd8\xff\xe0" + std::string(64, 'j'), error));
}

class CrossPromotion : public ::testing::Test {
 protected:
  // The object is switched on after its panels, link and names are set, so the manager starts
  // fully configured. Both panels begin hidden, which lets a test take a visible one as the
  // manager's doing.
  CrossPromotion() {
    CrossPromotionManager::Instance.reset();
    auto& object = t.world().createObject("Cross Promotion");
    object.setActive(false);
    manager = &object.addComponent<CrossPromotionManager>();
    auto& panel = object.createChild("Panel");
    panel.setActive(false);
    manager->interstitialADPanel = engine::Ref<engine::GameObject>(panel);
    manager->interstitialADImage = engine::Ref<engine::Image>(panel.addComponent<engine::Image>());
    auto& strip = object.createChild("Strip");
    strip.addComponent<engine::Image>();
    strip.setActive(false);
    manager->_bannerADPanel = engine::Ref<engine::GameObject>(strip);
    manager->_plistLink = server.url("/promo.json");
    manager->_accountName = "panquette";
    // The game's own store id, by which its entry in a published list is recognised and left out.
    manager->applicationId = "com.panquette.game";
    object.setActive(true);
  }
  ~CrossPromotion() override { CrossPromotionManager::Instance.reset(); }

  // Downloads go over a real local connection and finish at no fixed frame, so frames are run
  // until the condition holds; false means it did not come true in time.
  bool waitFor(const std::function<bool()>& done) { return testsupport::framesUntil(t, done); }
  std::filesystem::path cache() const { return t.dataFolder() / "CrossPromotionData" / "panquette"; }
  // Serves the entries as the interstitial list; their position in it later gives the number in
  // each cached file name.
  void publish(const std::vector<std::string>& entries) {
    std::string list;
    for (const auto& e : entries) list += (list.empty() ? "" : ",") + e;
    server.set("/promo.json",
               {200, R"({"interstitialGamesList": {"interstitialDataList": [)" + list + "]}}"});
  }

  engine::testing::TestWorld t;
  LoopbackHttpServer server;
  CrossPromotionManager* manager = nullptr;
};

TEST_F(CrossPromotion, AGoodListIsCachedShownAndOpensTheStorePageOfThePictureOnScreen) {
  server.set("/a.png", {200, png(600, 900), "image/png"});
  server.set("/b.png", {200, png(600, 900), "image/png"});
  publish({entry("com.maker.alpha", server.url("/a.png")),
           entry("com.panquette.game", server.url("/own.png")),
           entry("com.maker.beta", server.url("/b.png"))});
  manager->LoadDataFileFromLocal();
  ASSERT_TRUE(waitFor([&] { return manager->_isCrossPromotionInterstitialReady; }));
  // The game's own entry is missing from the ids but still uses up its position: the pictures are
  // numbered 0 and 2.
  EXPECT_EQ(manager->interstitialStoreID, (std::vector<std::string>{"com.maker.alpha", "com.maker.beta"}));
  EXPECT_TRUE(std::filesystem::exists(cache() / "CommonLink.save"));
  EXPECT_TRUE(std::filesystem::exists(cache() / "Interstitial0.png"));
  EXPECT_FALSE(std::filesystem::exists(cache() / "Interstitial1.png"));  // this game is never promoted
  EXPECT_EQ(server.requests("/own.png"), 0);

  std::vector<std::string> completed;
  ASSERT_TRUE(manager->ShowCrossPromotionInterstitialAD([&](const std::string& s) { completed.push_back(s); },
                                                        {}, {}));
  EXPECT_TRUE(manager->interstitialADPanel->activeSelf());
  // The index counts in the filtered id list, not in the document. The id com.maker.beta is at
  // index 1 there, but its picture is Interstitial2.png, and mixing the two up would open the
  // wrong page.
  const std::string shown =
      manager->interstitialStoreID[static_cast<std::size_t>(manager->_currentInterstitialADIndex)];
  // The panel shows the cached picture of the very entry whose page a tap opens.
  EXPECT_EQ(manager->interstitialADImage->pictureFile(),
            cache() / (shown == "com.maker.alpha" ? "Interstitial0.png" : "Interstitial2.png"));
  EXPECT_TRUE(manager->interstitialADImage->preserveAspect());
  manager->OnCrossPromotionInterstitialADClicked();
  manager->OnCrossPromotionInterstitialADClosed();  // a second tap changes nothing
  EXPECT_EQ(t.links().opened(), (std::vector<std::string>{"market://details?id=" + shown}));
  // The callback fires once although the advert was both clicked and closed.
  EXPECT_EQ(completed, (std::vector<std::string>{"Cross-promotion Interstitial"}));
  EXPECT_FALSE(manager->interstitialADPanel->activeSelf());
}

TEST_F(CrossPromotion, HostileDocumentsNeverReachTheCacheAndTriesStopAtTen) {
  struct Case {
    const char* what;
    LoopbackHttpServer::Answer answer;
  };
  const std::string picture = server.url("/a.png");
  // Bad status, bad content, excess size, broken JSON and a bad id are covered in turn. The page
  // sent with status 200 has to be refused by its content, and the huge one is well-formed JSON,
  // so a syntax error is not what stops it.
  const std::vector<Case> cases = {
      {"error page", {404, "<html>Not Found</html>", "text/html"}},
      {"error page with status 200", {200, "<html>Oops</html>", "text/html"}},
      {"huge", {200, "{\"x\": \"" + std::string(100 * 1024, 'x') + "\"}"}},
      {"truncated", {200, R"({"interstitialGamesList": {"interstitialDataList": [)"}},
      {"bad id",
       {200, R"({"interstitialGamesList": {"interstitialDataList": [)" + entry("com.a;b", picture) + "]}}"}},
  };
  std::filesystem::create_directories(cache());
  std::ofstream(cache() / "CommonLink.save") << "{}";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The used-up count would otherwise carry over and leave the next case with no tries.
    manager->_loadingTries = 0;
    server.set("/promo.json", c.answer);
    // The server counts requests across all cases, so each case compares against its own starting
    // count.
    const int before = server.requests("/promo.json");
    manager->crossPromotionData.reset();
    // With no cached list and none in memory, the loader has to ask the server; this also removes
    // the file written before the loop.
    std::filesystem::remove(cache() / "CommonLink.save");
    manager->LoadDataFileFromLocal();
    ASSERT_TRUE(waitFor([&] { return !manager->loading(); }));
    EXPECT_EQ(server.requests("/promo.json") - before, CrossPromotionManager::kMaxDocumentTries);
    // The body must be checked before it is written, because a bad file in the cache would be read
    // again at the next start.
    EXPECT_FALSE(std::filesystem::exists(cache() / "CommonLink.save"));
    EXPECT_FALSE(manager->crossPromotionData);
  }
}

TEST_F(CrossPromotion, ARedirectToAnotherSchemeIsNotFollowed) {
  LoopbackHttpServer::Answer moved(302, "");
  // Raw header text, so it carries its own line ending. A redirect followed to this scheme would
  // read a local file instead of a web answer.
  moved.extraHeaders = "Location: file:///etc/passwd\r\n";
  server.set("/promo.json", moved);
  manager->LoadDataFileFromLocal();
  ASSERT_TRUE(waitFor([&] { return !manager->loading(); }));
  EXPECT_FALSE(manager->crossPromotionData);
}

TEST_F(CrossPromotion, HostilePicturesArePassedOverAfterAFewTries) {
  // Starts as an acceptable picture and is then padded by 3 MiB, so its header gives no reason to
  // refuse it.
  server.set("/huge.png", {200, png(600, 900) + std::string(3 * 1024 * 1024, 'x'), "image/png"});
  server.set("/cut.png", {200, png(600, 900, false), "image/png"});
  server.set("/page.png", {200, "<html>login</html>", "text/html"});
  server.set("/wide.png", {200, png(9000, 10), "image/png"});
  server.set("/good.png", {200, png(600, 900), "image/png"});
  publish({entry("com.a.huge", server.url("/huge.png")), entry("com.a.cut", server.url("/cut.png")),
           entry("com.a.page", server.url("/page.png")), entry("com.a.wide", server.url("/wide.png")),
           entry("com.a.good", server.url("/good.png"))});
  manager->LoadDataFileFromLocal();
  // Four failed pictures must not block the list: the manager becomes ready on the one that is
  // left.
  ASSERT_TRUE(waitFor([&] { return manager->_isCrossPromotionInterstitialReady; }));
  EXPECT_EQ(manager->interstitialStoreID, (std::vector<std::string>{"com.a.good"}));
  // A bad picture is tried again a limited number of times and then given up, so loading comes to
  // an end.
  EXPECT_EQ(server.requests("/cut.png"), CrossPromotionManager::kMaxPictureTries);
  for (int i = 0; i < 4; ++i)
    EXPECT_FALSE(std::filesystem::exists(cache() / ("Interstitial" + std::to_string(i) + ".png")));
  // The good picture keeps its place in the document, 4, although it is the only one usable.
  EXPECT_TRUE(std::filesystem::exists(cache() / "Interstitial4.png"));
}

TEST_F(CrossPromotion, AnAccountNameThatCouldLeaveTheCacheFolderCachesNothing) {
  // The account name becomes a folder name in the cache path, where its ".." parts would climb out
  // of the cache folder.
  manager->_accountName = "../../outside";
  server.set("/a.png", {200, png(600, 900), "image/png"});
  publish({entry("com.maker.alpha", server.url("/a.png"))});
  manager->LoadDataFileFromLocal();
  // There is no flag to wait for, so a second is let pass in which a wrongly started download
  // would reach the server.
  t.advance(1);
  // The name is refused before the list is even asked for.
  EXPECT_EQ(server.requests("/promo.json"), 0);
  EXPECT_FALSE(std::filesystem::exists(t.dataFolder() / "outside"));
}

TEST_F(CrossPromotion, ALaterStartReadsTheCacheWithoutTheNetwork) {
  server.set("/a.png", {200, png(600, 900), "image/png"});
  server.set("/promo.json", {200, R"({"interstitialGamesList": {"interstitialDataList": [)" +
                                      entry("com.maker.alpha", server.url("/a.png")) +
                                      R"(]}, "bannerGamesList": {"bannerDataList": [)" +
                                      entry("com.maker.alpha", server.url("/a.png")) + "]}}"});
  manager->LoadDataFileFromLocal();
  ASSERT_TRUE(waitFor([&] { return manager->_isCrossPromotionInterstitialReady; }));
  // In this first run the banner is fetched by a call of its own, after the interstitial list has
  // been loaded.
  manager->LoadCrossPromotionBannerADFromServer();
  ASSERT_TRUE(waitFor([&] { return manager->_isCrossPromotionBannerReady; }));
  EXPECT_TRUE(manager->_bannerADPanel->activeSelf());
  EXPECT_EQ(manager->_bannerADPanel->getComponent<engine::Image>()->pictureFile(), cache() / "Banner0.png");
  EXPECT_FALSE(manager->ShowCrossPromotionBannerAD());  // already on screen
  manager->OnCrossPromotionBannerClicked();
  EXPECT_EQ(t.links().opened().back(), "market://details?id=com.maker.alpha");

  const int asked = server.requests("/promo.json");
  engine::testing::TestWorld::Options options;
  // A second world on the same data folder plays the part of the next start, with the first run's
  // cache in place.
  options.dataFolder = t.dataFolder();
  engine::testing::TestWorld later(options);
  // The first world's manager is still alive, so the static is cleared to let the new one take its
  // place.
  CrossPromotionManager::Instance.reset();
  auto& object = later.world().createObject("Cross Promotion");
  auto& next = object.addComponent<CrossPromotionManager>();
  next._accountName = "panquette";
  next._plistLink = server.url("/promo.json");
  next.LoadDataFileFromLocal();
  // Checked with no frame run in between: cached content has to be ready when the call returns,
  // for the banner as well, which is not asked for separately this time.
  EXPECT_TRUE(next._isCrossPromotionInterstitialReady);
  EXPECT_TRUE(next._isCrossPromotionBannerReady);
  EXPECT_EQ(server.requests("/promo.json"), asked);
}

}  // namespace
