/*
 * Dresses a skeleton figure by swapping slot attachments, with one rule for each clothing
 * category. putOn checks its arguments, looks up the figure's slot names and calls the matching
 * rule through a table. A rule hides or clears what the new piece replaces, sets the piece and its
 * side slots, and returns the slot, attachment and animation used. The caller's WornFlags carry
 * the outfit from one call to the next, so they must stay with the same figure and change together
 * with its slots.
 */
#include "Story/FigureDresser.h"

#include "Story/DressingRoomTables.h"
#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace DressingRoom {

namespace {

// Dress 3 has no sleeves, nor has top 4.
constexpr int kSleevelessDress = 3;
constexpr int kSleevelessTop = 4;

// Trousers 2 and 3 are two legs and a crotch; the others are one piece.
bool isTwoPartTrousers(int n) { return n == 2 || n == 3; }

using engine::SkeletonAnimation;

void hideStartingClothes(SkeletonAnimation& s, const FigureNames& f) {
    for (const char* slot : f.startingClothes) FigureDresser::hideSlot(s, slot);
}

// Does nothing unless a dress is worn, so the top and trousers rules can call it unconditionally.
// The flag and all the dress slots change together.
void takeOffDress(SkeletonAnimation& s, const FigureNames& f, WornFlags& worn) {
    if (!worn.dress) return;
    worn.dress = false;
    FigureDresser::clearSlot(s, f.dress);
    for (const char* slot : f.dressSleeves) FigureDresser::clearSlot(s, slot);
}

void setSleeves(SkeletonAnimation& s, const char* const (&slots)[2], bool sleeveless, const char* first,
                const char* second, int n) {
    // Both sleeves must be cleared here, or those of the previous piece would stay. Going from
    // dress 2 to dress 3, for instance, removes the two sleeves of dress 2.
    if (sleeveless) {
        for (const char* slot : slots) FigureDresser::clearSlot(s, slot);
        return;
    }
    FigureDresser::setSlot(s, slots[0], numbered(first, n));
    FigureDresser::setSlot(s, slots[1], numbered(second, n));
}

// The category indexes the figure's animations, so it must already be in range; putOn checks that
// before any rule runs.
DressingStep target(const char* slot, const std::string& attachment, const FigureNames& f, int category) {
    return {slot, attachment, f.animations[category]};
}

// The piece goes on an emptied slot.
void clearThenSet(SkeletonAnimation& s, const DressingStep& step) {
    FigureDresser::clearSlot(s, step.targetSlot.c_str());
    FigureDresser::setSlot(s, step.targetSlot.c_str(), step.attachment);
}

// Each rule takes off what cannot be worn with the piece, puts the piece on and fills the slots
// around it.
DressingStep dressRule(SkeletonAnimation& s, const FigureNames& f, WornFlags& worn, int n) {
    hideStartingClothes(s, f);
    // The flag does not tell which kind of trousers is worn, so the slots of both kinds are
    // cleared.
    if (worn.trousers) {
        worn.trousers = false;
        for (const char* slot : {f.trouserLegA, f.trouserLegB, f.crotch, f.onePieceTrousers})
            FigureDresser::clearSlot(s, slot);
    }
    if (worn.top) {
        worn.top = false;
        FigureDresser::clearSlot(s, f.top);
        for (const char* slot : f.topSleeves) FigureDresser::clearSlot(s, slot);
    }
    DressingStep step = target(f.dress, numbered("dressup_lyq_", n), f, kDress);
    clearThenSet(s, step);
    setSleeves(s, f.dressSleeves, n == kSleevelessDress, "dressup_lyq_zuoxiu_", "dressup_lyq_youxiu_", n);
    worn.dress = true;
    worn.top = false;
    worn.trousers = false;
    return step;
}

// A top goes with trousers but not with a dress. With a dress on, choosing top 4 clears the dress
// and its sleeves, sets the top, leaves both top sleeves empty and ends with dress false and top
// true.
DressingStep topRule(SkeletonAnimation& s, const FigureNames& f, WornFlags& worn, int n) {
    hideStartingClothes(s, f);
    // Without trousers the inner2 slot is filled, with an attachment named like the slot;
    // trousersRule empties it again.
    if (!worn.trousers) FigureDresser::setSlot(s, f.inner2, f.inner2);
    takeOffDress(s, f, worn);
    DressingStep step = target(f.top, numbered("dressup_sz_", n), f, kTop);
    clearThenSet(s, step);
    setSleeves(s, f.topSleeves, n == kSleevelessTop, "dressup_sz_zuoxiu_", "dressup_sz_youxiu_", n);
    worn.dress = false;
    worn.top = true;
    return step;
}

DressingStep trousersRule(SkeletonAnimation& s, const FigureNames& f, WornFlags& worn, int n) {
    hideStartingClothes(s, f);
    // The counterpart of the inner2 step in topRule: without a top, the inner1 slot is filled.
    if (!worn.top) FigureDresser::setSlot(s, f.inner1, f.inner1);
    takeOffDress(s, f, worn);
    FigureDresser::clearSlot(s, f.inner2);
    DressingStep step;
    // The slots of the other kind are emptied first, since changing kind would otherwise leave
    // both showing. From trousers 2 to 4, both legs and the crotch are cleared before the single
    // piece is set; from 4 to 2, the single piece goes first.
    if (isTwoPartTrousers(n)) {
        FigureDresser::clearSlot(s, f.onePieceTrousers);
        step = target(f.trouserLegA, numbered("dressup_xz_datuiy_", n), f, kTrousers);
    } else {
        for (const char* slot : {f.trouserLegA, f.trouserLegB, f.crotch}) FigureDresser::clearSlot(s, slot);
        step = target(f.onePieceTrousers, numbered("dressup_xz_", n), f, kTrousers);
    }
    clearThenSet(s, step);
    // The returned step names only the first leg, so the other leg and the crotch are set here.
    if (isTwoPartTrousers(n)) {
        FigureDresser::setSlot(s, f.trouserLegB, numbered("dressup_xz_datuiz_", n));
        FigureDresser::setSlot(s, f.crotch, numbered("dressup_xz_kudang_", n));
    }
    worn.dress = false;
    worn.trousers = true;
    return step;
}

// Shoes exclude no other clothing, so the flags are neither read nor changed.
DressingStep shoesRule(SkeletonAnimation& s, const FigureNames& f, WornFlags&, int n) {
    for (const char* slot : f.startingShoes) FigureDresser::clearSlot(s, slot);
    // Both feet take the same attachment name; the skeleton's skin gives each foot its picture.
    DressingStep step = target(f.shoes[0], numbered("dressup_xz_zuo_", n), f, kShoes);
    clearThenSet(s, step);
    FigureDresser::setSlot(s, f.shoes[1], numbered("dressup_xz_zuo_", n));
    return step;
}

using Rule = DressingStep (*)(SkeletonAnimation&, const FigureNames&, WornFlags&, int);
// Indexed by category, so the order must match the category constants: dress, top, trousers,
// shoes.
const Rule kRules[kCategoryCount] = {dressRule, topRule, trousersRule, shoesRule};

}  // namespace

DressingStep FigureDresser::putOn(SkeletonAnimation& skeleton, WornFlags& worn, int category, int hitFigure, int n) {
    const FigureNames* f = figure(hitFigure);
    // Everything is checked before the table is indexed. A rejected call returns an empty step and
    // leaves slots and flags as they were.
    if (!f || category < 0 || category >= kCategoryCount || n < 1 || n > kItemsPerCategory) {
        engine::logError("dressing room: no piece %d of category %d for figure %d", n, category, hitFigure);
        return {};
    }
    return kRules[category](skeleton, *f, worn, n);
}

void FigureDresser::hideSlot(SkeletonAnimation& skeleton, const char* slot) {
    engine::skeleton::Slot* s = skeleton.findSlot(slot);
    if (!s) {
        engine::logError("dressing room: the skeleton has no slot %s", slot);
        return;
    }
    // The colour is read and written back with a new alpha, which keeps its red, green and blue.
    // Hiding an already hidden slot changes nothing.
    engine::Color4F colour = s->color();
    colour.a = 0;
    s->setColor(colour);
}

void FigureDresser::clearSlot(SkeletonAnimation& skeleton, const char* slot) { skeleton.setAttachment(slot, ""); }

void FigureDresser::setSlot(SkeletonAnimation& skeleton, const char* slot, const std::string& attachment) {
    skeleton.setAttachment(slot, attachment);
}

}  // namespace DressingRoom
