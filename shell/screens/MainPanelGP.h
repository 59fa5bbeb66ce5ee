#pragma once

#include "shell/screens/CategoryList.h"

namespace pipkinvale {

/// The category list as a flat panel of tiles, which a remote switch puts in place of the train.
class MainPanelGP : public CategoryList {
public:
    using CategoryList::CategoryList;

private:
    const char* clipName() const override { return "MainFla/BoxLayout_SelectionScreen_GP"; }
    void build(Entry entry) override;
};

} // namespace pipkinvale
