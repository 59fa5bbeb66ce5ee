/*
 * Turns a sound into a short key by spelling its whole description as text and hashing that.
 * `write` sends each field to `writeField`, which for a nested sound visits its description and so
 * comes back to `write`. Whatever changes the text changes the key, so a new field that affects
 * the sound has to be written here too.
 */
#include "studio/kit/sound/Description.h"
#include "studio/kit/sound/SoundBatch.h"

#include <QCryptographicHash>

#include <sstream>

namespace studio {
namespace {

using namespace sound;

// Raise one of these after changing how its kind of sound is rendered, or the cache will keep the old sound.
constexpr int SignalVersion = 1;
// Raising one of these changes the keys of just those sounds that contain its kind, however deeply
// nested. `SignalVersion` opens every text, so raising it changes all keys.
constexpr int VoiceVersion = 7;
constexpr int FoleyVersion = 3;
constexpr int MusicVersion = 1;

/// Spells a description out in full.
class Speller {
public:
    std::string spell(const Sound& sound)
    {
        // The stream's usual 6 digits would spell 0.12345678 and 0.12345679 alike. The text is
        // kept between calls, so every sound needs a fresh `Speller`.
        m_text.precision(12);
        write(SignalVersion, sound);
        return m_text.str();
    }

    // Words may hold spaces, digits and brackets. The length before them shows where they end, so
    // they can't pass for other fields.
    void operator()(const Speech& it) { write(VoiceVersion, it.speaker, it.words.size(), it.words); }
    void operator()(const EffectSound& it) { write(FoleyVersion, it.effect, it.variant); }
    void operator()(const Call& it) { write(FoleyVersion, it.animal, it.variant); }
    void operator()(const SungCall& it) { write(FoleyVersion, it.animal, it.midi); }
    void operator()(const SingleNote& it) { write(MusicVersion, it.instrument, it.midi, it.seconds); }
    void operator()(Drum it) { write(MusicVersion, it); }
    void operator()(const Silence& it) { write(it.seconds); }
    void operator()(const Pair& it) { write(it.first, it.second, it.offset, it.afterEnd); }
    // -1 marks a length that was not set, which differs from a length of 0.
    void operator()(const Altered& it) { write(it.sound, it.semitones, it.decibels, it.seconds.value_or(-1)); }
    void operator()(const Score& it)
    {
        // Names every member, so adding one to `Arrangement` stops the build here until it is
        // spelled out too.
        const auto& [lead, style, loop, foreground, transpose] = it.arrangement;
        write(MusicVersion, lead, style, loop, foreground, transpose, it.abc.size(), it.abc);
    }

private:
    template <typename... Fields>
    void write(const Fields&... fields)
    {
        (writeField(fields), ...);
    }

    template <typename Field>
    void writeField(const Field& field)
    {
        if constexpr (std::is_enum_v<Field>)
            m_text << static_cast<int>(field) << ' ';
        else
            m_text << field << ' ';
    }

    void writeField(const Sound& sound)
    {
        // The index tells apart kinds with like fields, such as `Call` and `SungCall`, so
        // reordering the variant changes keys. The brackets keep a pair within a pair distinct
        // from other groupings.
        write('(', sound.description().kind.index());
        std::visit(*this, sound.description().kind);
        write(')');
    }

    std::ostringstream m_text;
};

} // namespace

std::string fingerprint(const Sound& sound)
{
    const auto text = QByteArray::fromStdString(Speller().spell(sound));
    // Half of the 32-byte hash, which gives 32 hexadecimal characters.
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).left(16).toHex().toStdString();
}

} // namespace studio
