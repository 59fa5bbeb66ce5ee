/*
 * Makes the ordered MP3 files by way of a cache in which each sound lies under its fingerprint.
 * First the sounds that the cache lacks are split into shares, and worker threads draw these from
 * a common counter, render them and store the results. Once the workers have ended, the files are
 * copied from the cache to where the orders want them. Failures are collected on the way and
 * thrown at the very end, so that one bad sound does not hold back the rest.
 */
#include "studio/kit/sound/SoundBatch.h"

#include "studio/kit/Files.h"
#include "studio/kit/sound/Renderer.h"
#include "studio/kit/sound/Workbench.h"
#include "studio/kit/sound/signal/SoundFile.h"

#include <QStandardPaths>

#include <algorithm>
#include <atomic>
#include <future>
#include <set>

namespace studio {
namespace {

namespace fs = std::filesystem;
using namespace sound;

/// What one worker takes on at a time.
using Share = std::vector<const SoundOrder*>;

// When a shared run fails, the whole share has to be recorded line by line, so this bounds the
// cost of one faulty line.
constexpr std::size_t MostVoicesInShare = 40;

fs::path usersCache()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return fs::path(folder.toStdString()) / "pipkinvale" / "sounds";
}

/// Voices go in groups, which share one run of the synthesiser. All else goes alone.
std::vector<Share> sharedOut(const Share& orders, std::size_t jobs)
{
    std::vector<Share> shares;
    Share voices;
    for (const SoundOrder* order : orders) {
        if (speechIn(order->sound).empty())
            shares.push_back({order});
        else
            voices.push_back(order);
    }
    // With 100 voices and 4 jobs this gives 100 / 4 + 1 = 26, so shares of 26, 26, 26 and 22; 400
    // voices would give 101, which is cut to 40. The + 1 keeps the step above zero when there are
    // fewer voices than jobs.
    const std::size_t size = std::min(voices.size() / jobs + 1, MostVoicesInShare);
    // Voice shares go in front, so the workers begin with them and the single sounds fill up the
    // end.
    for (std::size_t from = 0; from < voices.size(); from += size)
        shares.emplace(shares.begin(), voices.begin() + from, voices.begin() + std::min(from + size, voices.size()));
    return shares;
}

class Batch {
public:
    explicit Batch(const SoundBatchOptions& options)
        : m_options(options), m_cache(options.cache.empty() ? usersCache() : options.cache)
    {
    }

    void fillCache(const std::vector<SoundOrder>& orders)
    {
        Share missing;
        std::set<fs::path> seen;
        // Orders with equal fingerprints have the same cache file, so such a sound is rendered and
        // counted once, though each order gets its copy later.
        for (const SoundOrder& order : orders)
            if (const fs::path file = cached(order); seen.insert(file).second && !fs::exists(file))
                missing.push_back(&order);
        m_total = missing.size();

        const std::size_t jobs = std::max(1, m_options.jobs);
        m_shares = sharedOut(missing, jobs);
        std::vector<std::future<void>> workers;
        while (workers.size() < std::min(jobs, m_shares.size()))
            workers.push_back(std::async(std::launch::async, &Batch::work, this));
        for (auto& worker : workers)
            worker.get();
    }

    void deliver(const SoundOrder& order) const
    {
        if (!fs::exists(cached(order)))
            return;
        const std::string bytes = readFile(cached(order));
        if (!fs::exists(order.file) || readFile(order.file) != bytes)
            writeFile(order.file, bytes);
    }

    void throwErrors() const
    {
        std::string message;
        for (const auto& [recipe, error] : m_errors)
            message += (message.empty() ? "recipe \"" : "\nrecipe \"") + recipe + "\", " + error;
        if (!message.empty())
            throw std::runtime_error(message);
    }

private:
    fs::path cached(const SoundOrder& order) const { return m_cache / (fingerprint(order.sound) + ".mp3"); }

    void work()
    {
        // The atomic step gives each index to one worker; m_shares must not change while they run.
        for (std::size_t next = m_next++; next < m_shares.size(); next = m_next++) {
            Booth booth = boothFor(m_shares[next]);
            for (const SoundOrder* order : m_shares[next]) {
                cook(*order, booth);
                // Counted even if the sound failed or was found in the cache, so that the count
                // reaches the total.
                report();
            }
        }
    }

    Booth boothFor(const Share& share) const
    {
        std::vector<Speech> lines;
        for (const SoundOrder* order : share)
            if (!fs::exists(cached(*order)))
                std::ranges::copy(speechIn(order->sound), std::back_inserter(lines));
        try {
            Booth booth;
            booth.record(lines);
            return booth;
        } catch (const std::runtime_error&) {
            return {}; // Each line is then recorded alone, and the one at fault is named.
        }
    }

    void cook(const SoundOrder& order, Booth& booth)
    {
        try {
            if (fs::exists(cached(order)))
                return; // Another studio was quicker.
            // Each sound has its own folder, so workers can all use the same file name, and a
            // failed render leaves nothing in the cache.
            const Workbench bench;
            writeMp3(render(order.sound, booth, m_orchestra), bench.path("sound.mp3"));
            writeFile(cached(order), bench.read("sound.mp3"));
        } catch (const std::exception& error) {
            const std::scoped_lock lock(m_reporting);
            m_errors.emplace(order.recipe, "sound " + order.file.string() + ": " + error.what());
        }
    }

    void report()
    {
        // Held during the callback too, which keeps the calls one at a time and their count
        // rising.
        const std::scoped_lock lock(m_reporting);
        ++m_done;
        if (m_options.progress)
            m_options.progress(m_done, m_total);
    }

    const SoundBatchOptions& m_options;
    const fs::path m_cache;
    Orchestra m_orchestra;
    std::vector<Share> m_shares;
    std::atomic<std::size_t> m_next = 0;
    std::mutex m_reporting;
    /// The first of each recipe, since a missing tool spoils hundreds of sounds.
    std::map<std::string, std::string> m_errors;
    std::size_t m_done = 0;
    std::size_t m_total = 0;
};

} // namespace

void renderSounds(const std::vector<SoundOrder>& orders, const SoundBatchOptions& options)
{
    Batch batch(options);
    batch.fillCache(orders);
    for (const SoundOrder& order : orders)
        batch.deliver(order);
    batch.throwErrors();
}

} // namespace studio
