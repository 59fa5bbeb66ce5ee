#pragma once

#include "studio/kit/build/Manifest.h"
#include "studio/kit/sound/SoundBatch.h"

namespace studio {

/// The studio as one recipe sees it. Files are written at once, and sounds are ordered for later.
class Kitchen final : public Studio {
public:
    Kitchen(std::string recipe, std::filesystem::path pack, const Ingredients& ingredients);

    void clip(const std::string& path, const Clip& root, const std::map<std::string, Clip>& exports,
              const std::map<std::string, Font>& fonts) override;
    void sound(const std::string& path, const Sound& sound) override;
    void file(const std::string& path, const std::string& bytes) override;
    std::string data(const std::string& name) override;
    std::vector<std::string> dataNames() override;

    /// So far, and without a fingerprint.
    const Dish& dish() const { return m_dish; }
    const std::vector<SoundOrder>& soundOrders() const { return m_soundOrders; }

private:
    /// Where the file goes. Throws for a path that leaves the pack or that the recipe has used already.
    std::filesystem::path claim(const std::string& path);

    std::string m_recipe;
    std::filesystem::path m_pack;
    const Ingredients& m_ingredients;
    Dish m_dish;
    std::vector<SoundOrder> m_soundOrders;
};

} // namespace studio
