/*
 * Updates a pack in one pass: it picks the recipes that are due, cooks them on several threads,
 * settles which recipe owns each file, renders the queued sounds in one batch, deletes leftovers
 * and saves the manifest. The steps share m_manifest, where an empty fingerprint sends a recipe
 * back to the next build. Failing recipes end up in the report, whereas a repeated recipe name or
 * an unknown one in the options throws before anything is cooked.
 */
#include "studio/kit/build/PackBuilder.h"

#include "platform/render/QtConvert.h"
#include "studio/kit/build/Kitchen.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace studio {
namespace {

namespace fs = std::filesystem;
using Entry = Cookbook::RecipeEntry;

/// Sounds are many, so their progress is told in steps.
constexpr std::size_t soundsPerReport = 50;

std::string counted(std::size_t done, std::size_t total)
{
    return '[' + std::to_string(done) + '/' + std::to_string(total) + "] ";
}

class PackBuilder {
public:
    PackBuilder(const Cookbook& cookbook, const PackOptions& options)
        : m_cookbook(cookbook), m_options(options), m_ingredients(options.project, cookbook, options.compiled),
          m_before(readManifest(options.pack))
    {
    }

    PackReport build()
    {
        chooseRecipes();
        cookAll();
        // Ownership has to be settled before the next two steps: it drops the sound orders of
        // recipes in conflict, and stale files are recognised by having no owner.
        refuseSharedPaths();
        makeSounds();
        removeStaleFiles();
        writeManifest(m_options.pack, m_manifest);
        // Threads finish in no fixed order, so sorting keeps the list steady between runs.
        std::ranges::sort(m_report.errors);
        m_report.files = m_owners.size();
        return m_report;
    }

private:
    void chooseRecipes()
    {
        std::set<std::string> names;
        for (const Entry& recipe : m_cookbook.recipes) {
            if (!names.insert(recipe.name).second)
                throw std::runtime_error("two recipes are called \"" + recipe.name + '"');
            // Carried over even for a recipe that is due, because cook() falls back on the old
            // files if it fails. Recipes that have left the cookbook are not carried over, which
            // makes their files stale.
            if (m_before.contains(recipe.name))
                m_manifest[recipe.name] = m_before.at(recipe.name);
            if (m_options.only.empty() ? !isFresh(recipe) : m_options.only.contains(recipe.name))
                m_due.push_back(&recipe);
        }
        for (const std::string& name : m_options.only)
            if (!names.contains(name))
                throw std::runtime_error("no recipe is called \"" + name + '"');
    }

    bool isFresh(const Entry& recipe)
    {
        const auto known = m_before.find(recipe.name);
        if (known == m_before.end())
            return false;
        const Dish& dish = known->second;
        // Compares against the uses noted at the last cooking. A file missing from the pack makes
        // its recipe due even when the fingerprint matches.
        return dish.fingerprint == m_ingredients.fingerprint(recipe, dish.uses) &&
               std::ranges::all_of(dish.files, [this](const auto& file) { return fs::exists(m_options.pack / file); });
    }

    void cookAll()
    {
        if (m_due.empty())
            return;
        // Should the build be interrupted, their half-written files must not pass for fresh.
        for (const Entry* recipe : m_due)
            m_manifest[recipe->name].fingerprint.clear();
        // merge() adds only names that are absent, so the cleared fingerprints stand and just the
        // recipes gone from the cookbook are added. After an interruption the next build thus
        // still knows which of their files to remove.
        Manifest meanwhile = m_manifest;
        meanwhile.merge(Manifest(m_before));
        writeManifest(m_options.pack, meanwhile);

        platform::ensureQtRunning();
        std::atomic<std::size_t> next = 0;
        // Declared after `next`, so the threads are joined before the counter they share goes
        // away, and cookAll() returns only when all of them are done.
        std::vector<std::jthread> cooks;
        for (int i = 0; i < std::max(m_options.jobs, 1); ++i)
            cooks.emplace_back([&] {
                for (std::size_t index; (index = next++) < m_due.size();)
                    cook(*m_due[index]);
            });
    }

    void cook(const Entry& recipe)
    {
        const auto start = std::chrono::steady_clock::now();
        Kitchen kitchen(recipe.name, m_options.pack, m_ingredients);
        const CoverShelf shelf(m_cookbook);
        std::optional<std::string> error;
        try {
            recipe.cook(kitchen);
        } catch (const std::exception& thrown) {
            error = thrown.what();
        }
        Dish dish = kitchen.dish();
        dish.uses.coverCategories = shelf.categoriesUsed();
        // Has to wait until the recipe has run, since only then are its uses known. For a failed
        // recipe, fail() clears it again below.
        dish.fingerprint = m_ingredients.fingerprint(recipe, dish.uses);
        const auto took = (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1);

        // Cooking runs unlocked; from here on the manifest, orders and report are shared. Progress
        // is told under the lock too, so these lines come one at a time.
        const std::scoped_lock lock(m_mutex);
        // Until it is mended, a broken recipe keeps the files that it made before.
        if (error)
            dish.files.merge(m_manifest[recipe.name].files);
        else
            m_orders[recipe.name] = kitchen.soundOrders();
        m_manifest[recipe.name] = std::move(dish);
        if (error)
            fail(recipe.name, *error);
        m_options.progress(counted(++m_report.cooked, m_due.size()) + recipe.name + ", " + std::to_string(took) +
                           " ms");
    }

    void refuseSharedPaths()
    {
        for (const auto& [name, dish] : m_manifest) {
            for (const std::string& file : dish.files) {
                // emplace() keeps the first owner, in order of recipe name. If "a" and "b" both
                // list x.png, "b" gets the error, but both are withdrawn and cooked again next
                // time.
                if (const auto [owner, isNew] = m_owners.emplace(file, name); !isNew) {
                    fail(name, '"' + file + "\" is defined by the recipe \"" + owner->second + "\" too");
                    withdraw(owner->second);
                }
            }
        }
    }

    void makeSounds()
    {
        std::vector<SoundOrder>& all = m_report.sounds;
        for (const auto& [name, orders] : m_orders)
            all.insert(all.end(), orders.begin(), orders.end());
        if (all.empty())
            return;
        const auto tell = [this](std::size_t done, std::size_t total) {
            if (done % soundsPerReport == 0 || done == total)
                m_options.progress(counted(done, total) + "sounds");
        };
        try {
            renderSounds(all, {.jobs = m_options.jobs, .progress = tell});
        } catch (const std::exception& error) {
            m_report.errors.emplace_back(error.what());
            // The batch fails as a whole, so each recipe with a sound in it is marked for another
            // cooking.
            for (const SoundOrder& order : all)
                m_manifest[order.recipe].fingerprint.clear();
        }
    }

    void removeStaleFiles()
    {
        // Only files listed in the old manifest are considered, so anything else in the pack
        // stays.
        for (const auto& [name, dish] : m_before) {
            for (const std::string& file : dish.files) {
                if (m_owners.contains(file))
                    continue;
                // The file, and then each folder that this leaves empty.
                std::error_code occupied;
                fs::path stale = file;
                // For "a/b/c.png" this tries the file, then "a/b", then "a". A folder that still
                // holds something makes remove() return false, which ends the loop, and the empty
                // path stops it short of the pack itself.
                while (!stale.empty() && fs::remove(m_options.pack / stale, occupied))
                    stale = stale.parent_path();
            }
        }
    }

    void fail(const std::string& recipe, const std::string& reason)
    {
        m_report.errors.push_back("recipe \"" + recipe + "\": " + reason);
        withdraw(recipe);
    }

    /// Leaves the recipe for the next build.
    void withdraw(const std::string& recipe)
    {
        m_manifest.at(recipe).fingerprint.clear();
        m_orders.erase(recipe);
    }

    const Cookbook& m_cookbook;
    const PackOptions& m_options;
    Ingredients m_ingredients;
    const Manifest m_before;
    std::vector<const Entry*> m_due;

    // Guards the members below while the cooks run; the other steps have a single thread.
    std::mutex m_mutex;
    Manifest m_manifest;
    std::map<std::string, std::vector<SoundOrder>> m_orders;
    /// The recipe of each file.
    std::map<std::string, std::string> m_owners;
    PackReport m_report;
};

} // namespace

PackReport buildPack(const Cookbook& cookbook, const PackOptions& options)
{
    return PackBuilder(cookbook, options).build();
}

} // namespace studio
