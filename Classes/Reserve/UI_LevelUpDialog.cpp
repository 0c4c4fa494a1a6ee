/*
 * Puts up a shaded modal layer, schedules an interstitial and works out which toys the current
 * level unlocks. Toy unlocks are kept as flags in the user defaults, so they outlast the dialog.
 * When the dialog closes, removeAlert tells the listener before it leaves the scene.
 */
#include "Reserve/UI_LevelUpDialog.h"

#include <new>

#include "AppFrame/GameDataService.h"
#include "AppFrame/JXPopLayer.h"
#include "AppFrame/JXUtilities.h"
#include "AppFrame/KLImageLabelSpriteFormated.h"
#include "AppFrame/ShadedModal.h"
#include "AppFrame/VWAD.h"
#include "Reserve/UI_DialogKit.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtils.h"
#include "engine/platform/UserDefault.h"

using namespace engine;

namespace {
constexpr const char* kInterstitialKey = "levelUpInterstitial";
constexpr const char* kLevelDigitPrefix = "ui_xsts_gk_";
}  // namespace

// The keys are stored on the device, so their spelling must stay as it is: a renamed key reads as
// false and its toy would be reported again.
const std::vector<UI_LevelUpDialog::Toy>& UI_LevelUpDialog::toyTable() {
    static const std::vector<Toy> table = {
        {2, "UNLOCK_1_FENG_KEY", "zg_xzl_powder_1.png"}, {2, "unlock_daqi", "zg_xzl_balloon.png"},
        {4, "unlock_qiche", "zg_xzl_car.png"},           {5, "unlock_wawa", "zg_xzl_doll.png"},
        {8, "unlock_yingyuehe", "zg_xzl_musicbox.png"},  {10, "unlock_daxiong", "zg_xzl_bear.png"},
        {14, "unlock_jita", "zg_xzl_guitar.png"},        {16, "unlock_mofang", "zg_xzl_cube.png"},
        {20, "unlock_yanyao", "zg_xzl_drops.png"},       {21, "unlock_suishengting", "zg_xzl_walkman.png"},
        {24, "unlock_fengpuu", "zg_xzl_puff_1.png"},     {25, "unlock_diannao", "zg_xzl_computer.png"},
        {27, "unlock_kouhong", "zg_xzl_lipstick.png"},   {28, "unlock_meibi", "zg_xzl_eyebrow.png"},
    };
    return table;
}

bool UI_LevelUpDialog::init() {
    if (!Layer::init()) return false;
    _layoutScale = 1;
    // init clears the listener, so it has to be set after creation.
    _listener = nullptr;
    scheduleOnce([](float) { VWAD::showInterstritial(); }, kInterstitialDelay, kInterstitialKey);
    ShadedModal::Modal modal = ShadedModal::create(kShadeSeconds);
    if (!modal) return false;
    _modalLayer = modal.layer;
    _shade = modal.shade;
    addChild(_modalLayer);
    return true;
}

std::vector<std::string> UI_LevelUpDialog::getLockToolsVt() {
    const int level = GameDataService::getGameInstance()->getCurrentLevel();
    UserDefault& store = UserDefault::getInstance();
    std::vector<std::string> unlocked;
    for (const Toy& toy : toyTable()) {
        // Only an exact level match counts, and each toy is reported once: at level 2 the first
        // call returns two pictures and the next call none. Asking therefore also marks the toys
        // as unlocked.
        if (toy.level != level || store.getBoolForKey(toy.key, false)) continue;
        unlocked.emplace_back(toy.picture);
        store.setBoolForKey(toy.key, true);
        store.flush();
    }
    return unlocked;
}

void UI_LevelUpDialog::removeAlert(Ref*) {
    // The listener's callback may release the dialog, so the guard keeps it alive until the
    // removal below is done.
    RefGuard keep(this);
    if (_listener) _listener->levelUpFinish();
    removeFromParentAndCleanup(true);
}

KLImageLabelSpriteFormated* UI_LevelUpDialog::font_gk_number(int fileType, int alignment, unsigned maxLength,
                                                             unsigned remainder) {
    // Digit pictures are numbered from 1, so digit 0 uses picture 1 and digit 9 picture 10.
    return JXUtilities::digitPictureLabel(kLevelDigitPrefix, 1, fileType, alignment, maxLength, remainder);
}
