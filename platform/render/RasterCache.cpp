#include "platform/render/RasterCache.h"

#include "platform/render/Fingerprint.h"

#include <utility>

namespace platform {
namespace {

/// No pose of a timeline lasts longer while a tween has the screen painted at the display's rate: a cartoon on twos at
/// 24 frames a second, or a resting screen on a beat of five at 60. A look that shows on more frames has settled.
constexpr int framesToSettle = 5;
/// A look that comes and goes has earned its sprite once it has shown on more than `framesToSettle` frames, at least
/// one in this many since it was first seen. Rarer ones are not worth the memory.
constexpr int framesPerSighting = 60;
constexpr int framesKeptUnseen = 240;
/// Longer than the acts of a resting screen take to come round, so that a pose is still remembered, and the sprite of
/// one that comes and goes still kept, when it comes back.
constexpr int framesKeptTillBack = 600;
constexpr int framesKeptWhenFull = 30;
constexpr int framesBetweenTries = 300;
/// Art that dies as it leaves the screen goes at once; what has been out of sight for long, within this many frames.
constexpr int framesBetweenSweeps = 16;
constexpr long long largestSprite = 12'000'000;
/// Spreads the work for a new screen over several frames.
constexpr long long pixelsBuiltPerFrame = 600'000;
/// The sprites of looks that come and go are made a few at a time, so that no frame of a screen at rest takes long.
constexpr long long pixelsBuiltPerFrameForReturns = 50'000;
/// They take no more than this share of the budget, so that a screen that has many of them takes little more memory
/// than when they had none.
constexpr std::size_t budgetShareOfReturns = 32;

Point offsetOf(const DrawItem& item)
{
    return {item.matrix.tx, item.matrix.ty};
}

std::uint64_t lookKey(const DrawItem& item)
{
    const Matrix& m = item.matrix;
    return Fingerprint().with(reinterpret_cast<std::uintptr_t>(item.art.get()), m.a, m.b, m.c, m.d, item.ink).value();
}

std::uint64_t strokesKey(const DrawItem& item)
{
    const auto& layer = item.as<StrokeLayer>();
    return Fingerprint().with(layer.id(), layer.generation(), item.matrix, item.ink).value();
}

} // namespace

void RasterCache::beginFrame(const DrawList& list)
{
    ++m_frame;
    m_pixelsBuilt = 0;
    m_lookOfItem.clear();
    std::swap(m_lastLeaves, m_leaves);
    m_leaves.clear();
    m_nextLeaf = 0;
    forEachLeaf(list, [this](const DrawItem& item) { note(item); });
    forgetWhatLeftDead();
    // Art out of sight goes soon once the cache is a quarter full: the rest of the budget is for what shows, such as
    // a screen of pictures that bob by fractions of a pixel.
    if (m_frame % framesBetweenSweeps == 0)
        forgetUnseen();

    std::erase_if(m_strokes, [](const auto& entry) { return entry.second.showing.isEmpty(); });
    for (auto& [key, strokes] : m_strokes)
        strokes.raster.forgetOutside(std::exchange(strokes.showing, {}));
}

void RasterCache::note(const DrawItem& item)
{
    if (item.kind == DrawItem::Kind::Strokes) {
        Strokes& strokes = m_strokes.try_emplace(strokesKey(item), Strokes{{item.matrix, item.ink}}).first->second;
        strokes.showing = strokes.showing.united(item.box.moved(-item.originX, -item.originY));
        return;
    }
    const std::uint64_t key = lookKey(item);
    Look& look = lookOf(item, key);
    *m_lookOfItem.emplace(&item).first = &look;
    if (look.lastSeen != m_frame) {
        look.lastSeen = m_frame;
        look.leaf = m_leaves.size();
        ++look.framesSeen;
        m_showing.emplace_back(key, &look);
    }
    m_leaves.emplace_back(key, &look);
    for (Variant& variant : look.variants)
        if (variant.offset == offsetOf(item))
            variant.lastSeen = m_frame;
}

RasterCache::Look& RasterCache::lookOf(const DrawItem& item, std::uint64_t key)
{
    // New art may have the address of dead art, which had another owner.
    const auto isItsArt = [&item](const Look& look) {
        return !look.art.owner_before(item.art) && !item.art.owner_before(look.art);
    };
    // A look of the last frame lives on at least until this one's have all been noted.
    if (m_nextLeaf < m_lastLeaves.size() && m_lastLeaves[m_nextLeaf].first == key) {
        Look& look = *m_lastLeaves[m_nextLeaf++].second;
        if (isItsArt(look))
            return look;
    }
    const auto [entry, isNew] = m_looks.try_emplace(key);
    Look& look = entry->second;
    if (isNew || !isItsArt(look)) {
        forgetSprites(look);
        look = {item.art, m_frame};
    } else if (look.lastSeen == m_frame - 1) {
        m_nextLeaf = look.leaf + 1;
    }
    return look;
}

void RasterCache::forgetWhatLeftDead()
{
    for (const auto& [key, look] : m_showed) {
        if (look->lastSeen != m_frame && look->art.expired()) {
            forgetSprites(*look);
            m_looks.erase(key);
        }
    }
    std::swap(m_showed, m_showing);
    m_showing.clear();
}

void RasterCache::forgetUnseen()
{
    const bool isFull = isCrowded();
    for (auto entry = m_looks.begin(); entry != m_looks.end();) {
        Look& look = entry->second;
        const bool isDead = look.art.expired();
        const bool hadSprites = !look.variants.empty();
        std::erase_if(look.variants, [&](const Variant& variant) {
            const Frame kept = isFull                 ? framesKeptWhenFull
                               : variant.comesAndGoes ? framesKeptTillBack
                                                      : framesKeptUnseen;
            const bool goes = isDead || m_frame - variant.lastSeen > kept;
            if (goes)
                release(variant);
            return goes;
        });
        // One that lost its sprites earns them anew, from the next frame on.
        if (hadSprites && look.variants.empty()) {
            look.firstSeen = m_frame + 1;
            look.framesSeen = 0;
        }
        const bool goes = isDead || (look.variants.empty() && m_frame - look.lastSeen > framesKeptTillBack);
        entry = goes ? m_looks.erase(entry) : std::next(entry);
    }
}

void RasterCache::forgetSprites(Look& look)
{
    for (const Variant& variant : look.variants)
        release(variant);
    look.variants.clear();
}

const Sprite* RasterCache::spriteOf(const DrawItem& item, const Make& make)
{
    Look& look = **m_lookOfItem.find(&item);
    if (const auto kept = std::ranges::find(look.variants, offsetOf(item), &Variant::offset);
        kept != look.variants.end())
        return kept->sprite.get();

    const PixelRect extent = ArtPainter::extentOf(item);
    if (!mayBuild(look, extent))
        return nullptr;
    m_pixelsBuilt += extent.area();
    std::unique_ptr<Sprite> sprite = make(item, extent);
    if (m_bytes + sprite->bytes() > m_budget) {
        look.nextTry = m_frame + framesBetweenTries;
        return nullptr;
    }
    const bool comesAndGoes = !isSteady(look);
    m_bytes += sprite->bytes();
    m_bytesOfReturns += comesAndGoes ? sprite->bytes() : 0;
    look.variants.push_back({offsetOf(item), m_frame, std::move(sprite), comesAndGoes});
    return look.variants.back().sprite.get();
}

bool RasterCache::mayBuild(const Look& look, const PixelRect& extent) const
{
    // A look that has shown on every frame since it came has settled once it has stayed a while. One that comes and
    // goes has to come back often, and finds room only within a share of its own.
    const Frame since = m_frame - look.firstSeen + 1;
    const bool isFrequent = since <= Frame{look.framesSeen} * framesPerSighting && !isCrowded() &&
                            m_bytesOfReturns < m_budget / budgetShareOfReturns &&
                            m_pixelsBuilt < pixelsBuiltPerFrameForReturns;
    return look.framesSeen > framesToSettle && (isSteady(look) || isFrequent) && m_frame >= look.nextTry &&
           m_bytes < m_budget && extent.area() <= largestSprite && extent.width() <= Sprite::widest &&
           m_pixelsBuilt < pixelsBuiltPerFrame;
}

bool RasterCache::isSteady(const Look& look) const
{
    return look.framesSeen == m_frame - look.firstSeen + 1;
}

void RasterCache::release(const Variant& variant)
{
    m_bytes -= variant.sprite->bytes();
    m_bytesOfReturns -= variant.comesAndGoes ? variant.sprite->bytes() : 0;
}

bool RasterCache::isCrowded() const
{
    return m_bytes > m_budget / 4;
}

StrokeRaster& RasterCache::strokesOf(const DrawItem& item)
{
    return m_strokes.at(strokesKey(item)).raster;
}

const StrokeRaster& RasterCache::strokesOf(const DrawItem& item) const
{
    return m_strokes.at(strokesKey(item)).raster;
}

} // namespace platform
