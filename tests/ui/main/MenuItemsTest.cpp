/*
 * Checks that the main window's menu members are the very items of the installed menu bar. bar()
 * installs the bar through shell::installMenuBar and returns its Menu. position finds an item's
 * place by comparing addresses, so it finds only the bar's own item object. Before a bar is
 * installed, the members raise NilObjectException. The X-macro list QUENDAL_FENSTER1_MENU_ITEMS
 * drives a check of every member against the bar by name and kind.
 */
#include <set>
#include <string>
#include <vector>

#include "MainWindowFixture.h"
#include "engine/Menu.h"
#include "platform/core/Failures.h"
#include "shell/MenuBarWidget.h"
#include "texts/Languages.h"

namespace quendal_test {
namespace {

class MenuItemsTest : public MainWindowTest {
  protected:
    Menu& bar() { return shell::installMenuBar(window()).menu(); }
    // The position of an item in the bar, top to bottom.
    std::ptrdiff_t position(const MenuItem& item) {
        const std::vector<MenuItem>& items = bar().items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (&items[i] == &item) return static_cast<std::ptrdiff_t>(i);
        // -1 when the object is not one of the bar's items.
        return -1;
    }
};

TEST_F(MenuItemsTest, AWindowWithoutAMenuBarHasNoItems) {
    EXPECT_THROW(window().FileMenu(), platform::NilObjectException);
    EXPECT_THROW(window().ChoosenCMdMenu(1), platform::NilObjectException);
}

TEST_F(MenuItemsTest, EachMemberIsTheBarsOwnItemOfItsName) {
    Menu& menu = bar();
    std::set<std::string> members;
// Both macros compare addresses, not texts, so a member must resolve to the bar's item itself;
// arrays are checked at index 1 and must be plain items.
#define CHECK_ITEM(name, kind)                                    \
    EXPECT_EQ(&window().name(), &menu.item(#name)) << #name;      \
    EXPECT_EQ(window().name().Kind, MenuItemKind::kind) << #name; \
    members.insert(#name);
#define CHECK_ARRAY(name)                                           \
    EXPECT_EQ(&window().name(1), &menu.item(#name, 1)) << #name;    \
    EXPECT_EQ(window().name(1).Kind, MenuItemKind::Plain) << #name; \
    members.insert(#name);
    QUENDAL_FENSTER1_MENU_ITEMS(CHECK_ITEM, CHECK_ARRAY)
#undef CHECK_ITEM
#undef CHECK_ARRAY
    // 41 members, one for every named item of the bar.
    EXPECT_EQ(members.size(), 41u);
    std::set<std::string> named;
    for (const MenuItem& item : menu.items()) named.insert(item.Name);
    // Equal sets mean every named bar item has a member and every member names a bar item.
    EXPECT_EQ(members, named);
}

TEST_F(MenuItemsTest, TheArraysTakeTheIndexNumber) {
    bar();
    // Command items are numbered 1 to 9 and then 0 from top to bottom.
    EXPECT_EQ(position(window().ChoosenCMdMenu(1)) + 9, position(window().ChoosenCMdMenu(0)));
    EXPECT_EQ(position(window().UntitledSeparator()) + 1, position(window().ChoosenCMdMenu(1)));
    EXPECT_EQ(window().FileNewMenu(1).Text, Languages::NewZebulorText());
    EXPECT_EQ(window().FileNewMenu(0).Text, Languages::FileNew());
    // FileNewMenu has only indexes 0 and 1.
    EXPECT_THROW(window().FileNewMenu(2), platform::NilObjectException);
}

TEST_F(MenuItemsTest, SpecialItemsAndSeparators) {
    bar();
    EXPECT_EQ(window().AppleAbout().Kind, MenuItemKind::AppleMenuItem);
    EXPECT_EQ(window().Voreinstellungsmenu().Kind, MenuItemKind::PrefsMenuItem);
    EXPECT_EQ(window().FileQuitMenu().Kind, MenuItemKind::QuitMenuItem);
    for (MenuItem* separator : {&window().UntitledSeparator1(), &window().UntitledMenu0()}) {
        EXPECT_TRUE(separator->isSeparator());
        EXPECT_EQ(separator->Kind, MenuItemKind::Plain);
    }
    EXPECT_TRUE(window().HelpMenuitem().isTitle());
}

}  // namespace
}  // namespace quendal_test
