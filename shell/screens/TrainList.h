#pragma once

#include "shell/catalogue/Catalogue.h"
#include "shell/screens/CategoryList.h"

namespace pipkinvale {

/// The category list as a train in a landscape, with a wagon for each category.
class TrainList : public CategoryList {
public:
    TrainList(Handlers handlers, const Catalogue& catalogue) : CategoryList(std::move(handlers)), m_catalogue(catalogue)
    {
    }

private:
    const char* clipName() const override { return "MainFla/SelectionScreen"; }
    void build(Entry entry) override;
    void label(const ClipPtr& wagon) const;
    /// The train stands in its place, whether or not it slid there.
    void onSelectionTweenComplete(const ClipPtr& train, double position);
    /// Shifts the landscape and turns the wheels, to go with the train.
    void parallexScroll(const std::vector<ClipPtr>& wheels) const;

    const Catalogue& m_catalogue;
};

} // namespace pipkinvale
