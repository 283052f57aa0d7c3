/*
 * Drives a virtual list inside a ListScene frame by frame and checks which entries it requests,
 * releases and destroys. A typical test registers callbacks, fills `scene.sizes`, calls Rebuild
 * with the same count, settles the list, then compares the callback counters and CheckCoverage
 * with what the view should hold. `sizes` has to match the list's entry count, because the request
 * callback and the coverage check both read an entry's size from it. Error paths are read through
 * TakeErrors, and one fixture repeats the work from Lua. The last test applies seeded random
 * changes, some from inside the list's own callbacks.
 */
#include "presentation/virtual_list.h"

#include <random>

#include "kq/core/util.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/templates.h"
#include "platform/script/state.h"
#include "presentation/presentation.h"
#include "runtime/lua/lua_manager.h"
#include "tests/presentation/virtual_list_scene.h"
#include "tests/support/process_test.h"

using namespace engine;
using base::Ref;
using Framework::VirtualList;
using Framework::VirtualListItem;

namespace {

class VirtualListTest : public ProcessTest {
 protected:
  // GoogleTest runs this before the first test of a suite, and the script fixture inherits it, so
  // the presentation types are described before a test creates a list or names one in Lua.
  static void SetUpTestSuite() { Types().Include(Framework::DescribePresentation); }
};

// The scene with the scripts' Lua state, which sees it as `list` and `template`.
class VirtualListScriptTest : public VirtualListTest {
 protected:
  // The order matters: the Lua manager must exist before its globals can be set, and the scene
  // must exist before its list and template can be handed over.
  VirtualListScriptTest() {
    kq::Util::Init();
    lua = SceneObject::Create("boot")->AddComponent<Framework::LuaManager>();
    scene.emplace();
    lua->State()->Globals().Set(base::Value("list"), base::Value(scene->list));
    lua->State()->Globals().Set(base::Value("template"), base::Value(scene->prefab));
  }
  // Destroying the list calls its destroy callback, which may be a Lua function, so the scene goes
  // while `lua` still refers to the manager.
  ~VirtualListScriptTest() override { scene.reset(); }
  base::Value Run(std::string_view source) { return lua->State()->DoString(source); }

  Ref<Framework::LuaManager> lua;
  // Optional, so that the constructor body can build the scene after the Lua manager instead of
  // during member initialisation.
  std::optional<ListScene> scene;
};

// Keeps the order of GetRequestedItems, so front() and back() are the first and last live entries.
// The result is empty when nothing is live, and callers must rule that out before using either
// end.
std::vector<int> Indexes(const VirtualList& list) {
  std::vector<int> indexes;
  for (const auto& item : list.GetRequestedItems()) indexes.push_back(item->index);
  return indexes;
}

TEST_F(VirtualListTest, AMissingCallbackIsNamedEachFrameAndTheListWaitsWithoutSpacers) {
  ListScene scene;
  scene.sizes.assign(50, 30);
  scene.list->Rebuild(50);
  const auto noop = base::Function([] {});
  struct Step {
    void (VirtualList::*reg)(const base::Function&);
    const char* missing;
  };
  // Listed in the order in which the list checks for them. Each pass sees the error for its own
  // callback and then registers it, so the next pass meets the next name, and after the loop all
  // three are set.
  const Step steps[] = {
      {&VirtualList::RegOnInitializeItem, "Must call RegOnInitializeItem."},
      {&VirtualList::RegOnRequestItem, "Must call RegOnRequestItem."},
      {&VirtualList::RegOnDestroyItem, "Must call RegOnDestroyItem."},
  };
  for (const Step& step : steps) {
    ListScene::Frames(3);
    // Taking the errors also empties the log, so three frames give exactly three errors in each
    // pass.
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 3u) << step.missing;
    EXPECT_THAT(errors[2], testing::HasSubstr(std::string("[VirtualList] ") + step.missing));
    EXPECT_FALSE(scene.list->IsInitialized());
    EXPECT_FALSE(scene.Spacer("Front"));
    (*scene.list.*step.reg)(noop);
  }

  // A second template asks for the template-index callback; one registered while there was only
  // one template was not kept.
  scene.list->RegGetItemPrefabIndex(base::Function([](int) { return 0; }));
  // The same object twice is enough: the number of templates, not their identity, is what makes
  // the index callback necessary.
  scene.list->SetItemPrefabs(std::vector<Ref<SceneObject>>{scene.prefab, scene.prefab});
  ListScene::Frames();
  EXPECT_THAT(
      TakeErrors(),
      testing::ElementsAre(testing::HasSubstr("[VirtualList] Must call RegGetItemPrefabIndex.")));
  scene.list->RegGetItemPrefabIndex(base::Function([](int index) { return index % 2; }));
  ListScene::Frames();
  ASSERT_TRUE(scene.list->IsInitialized());
  EXPECT_TRUE(scene.Spacer("Front"));
  EXPECT_FALSE(scene.list->GetRequestedItems().empty());

  scene.list->SetItemPrefabs(std::nullopt);
  scene.list->SetItemPrefabs(std::vector<Ref<SceneObject>>{scene.prefab});
  EXPECT_THAT(
      TakeErrors(),
      testing::ElementsAre(
          testing::HasSubstr("[VirtualList] Call SetItemPrefabs is not allowed After Initialize."),
          testing::HasSubstr(
              "[VirtualList] Call SetItemPrefabs is not allowed After Initialize.")));
  // Both refused calls, the one without a value and the one with a single template, leave the two
  // earlier templates in place.
  EXPECT_EQ(scene.list->GetItemPrefabs().size(), 2u);
}

TEST_F(VirtualListTest, AnEmptyListInitialisesOnlyWhenForcedAndThenDoesNothing) {
  ListScene scene;
  scene.RegisterCallbacks();
  ListScene::Frames(3);
  EXPECT_FALSE(scene.list->IsInitialized());
  // Frames alone do not initialise a list with no entries. The forced update does, and it makes
  // one object for measuring without requesting an entry for it.
  scene.list->ForceUpdateList();
  EXPECT_TRUE(scene.list->IsInitialized());
  EXPECT_EQ(scene.initialized, 1);  // the item that measures the default size
  EXPECT_EQ(scene.requested, 0);
  ListScene::Frames(3);
  EXPECT_EQ(scene.requested, 0);
  EXPECT_EQ(scene.SpacerSize("Behind"), 0);
}

TEST_F(VirtualListTest, ScrollingObtainsAtMostOneItemPerUpdateAndRecyclesIdleOnes) {
  ListScene scene({.size = {100, 200}, .spacing = 2});
  scene.RegisterCallbacks();
  scene.sizes.assign(1000, 30);
  scene.list->Rebuild(1000);
  // Eight entries with their gaps take 8 * 30 + 7 * 2 = 254, short of 200 + 2 * 30 = 260. The
  // ninth brings the total to 286, hence nine items.
  ListScene::Frames();
  // The first fill completes in one update: the view and two default sizes behind it.
  EXPECT_EQ(Indexes(*scene.list).size(), 9u);
  ASSERT_TRUE(scene.Settle());
  // Taken once the list is at rest, so that the check at the end counts just the objects that
  // scrolling added.
  const int made = scene.initialized;
  // An entry with its gap takes 32 units, so a move of 9 brings at most one new entry into range
  // per frame. All 120 frames move 1080 units, about 33 entries, which leaves room for the bounds
  // of 20 below.
  for (int frame = 0; frame < 120; ++frame) {
    const int before = scene.requested;
    scene.content->SetAnchoredPosition(scene.content->AnchoredPosition() + Vector2{0, 9});
    ListScene::Frames();
    ASSERT_LE(scene.requested - before, 1) << frame;
  }
  ASSERT_TRUE(scene.Settle());
  EXPECT_EQ(scene.CheckCoverage(), "");
  EXPECT_GT(Indexes(*scene.list).front(), 20);
  // Items went in and out of use; at most a few more objects were ever made.
  EXPECT_GT(scene.released, 20);
  EXPECT_LE(scene.initialized - made, 5);
}

TEST_F(VirtualListTest, AReverseListStartsAtTheLastEntryAndPivotsAtItsEnd) {
  ListScene scene;
  scene.RegisterCallbacks();
  // Set before Rebuild, so that the very first request already starts from the end.
  scene.list->allowReverseRequest = true;
  scene.sizes.assign(300, 30);
  std::vector<int> order;
  scene.onRequest = [&](VirtualListItem& item) { order.push_back(item.index); };
  scene.list->Rebuild(300);
  ASSERT_TRUE(scene.Settle());
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), 299);
  EXPECT_EQ(Indexes(*scene.list).back(), 299);
  // The y axis points up, so pivot 0 is the lower edge, where the last entry lies. Two entries of
  // 30 fill 60 of the 200 units further down, and the pivot returns to 1, the upper edge.
  EXPECT_EQ(scene.content->Pivot().y, 0);
  EXPECT_EQ(scene.CheckCoverage(), "");

  // Shorter than the view, the content hangs from its top again.
  scene.sizes.assign(2, 30);
  scene.list->Rebuild(2);
  ASSERT_TRUE(scene.Settle());
  EXPECT_EQ(scene.content->Pivot().y, 1);
  EXPECT_EQ(Indexes(*scene.list), (std::vector<int>{0, 1}));
}

TEST_F(VirtualListTest, DestroyingTheListHandsEveryItemObjectToTheScriptsOnce) {
  ListScene scene;
  scene.RegisterCallbacks();
  scene.sizes.assign(500, 30);
  scene.list->Rebuild(500);
  ASSERT_TRUE(scene.Settle());
  // The jump to the middle makes the list give up its first items and request others, so the
  // destroy count is taken after items have been reused.
  scene.SetScroll(0.5f);
  ASSERT_TRUE(scene.Settle());
  ASSERT_GT(scene.initialized, 8);
  Destroy(base::Value(scene.listObject));
  ListScene::Frames();
  // Equal totals cover live and idle objects alike, and the one made for measuring: an object
  // skipped, or one reported twice, would make the counts differ.
  EXPECT_EQ(scene.destroyed, scene.initialized);
}

TEST_F(VirtualListTest, ACopyOfAListMakesItsItemsFromItsOwnCopyOfTheTemplate) {
  ListScene scene;
  const auto copy = Instantiate(*scene.root);
  const auto list = copy->GetComponent<VirtualList>(SceneObject::Search::Children);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetItemPrefabs().size(), 1u);
  const auto& prefab = list->GetItemPrefabs()[0];
  ASSERT_TRUE(prefab);
  EXPECT_NE(prefab.Get(), scene.prefab.Get());
  // The copied list must refer to the template below its own root. Still pointing at the original
  // would tie the copy to the lifetime of another scene.
  EXPECT_EQ(prefab->GetTransform().Parent().Get(), &copy->GetTransform());
  // The scene does not know about the copy, so the test destroys it itself.
  DestroyNow(Value(copy));
}

TEST_F(VirtualListScriptTest, ScriptsDriveTheListWithTwoTemplates) {
  // Entry sizes cycle through 20, 30 and 40, and the template index alternates between 0 and 1.
  // The table returned by the initialise function becomes the item's `luaTarget`, which is read
  // back below through `serial`.
  Run(R"(
    made, bound, gone, kinds = 0, {}, 0, {}
    list:SetItemPrefabs({template, template})
    list:RegOnInitializeItem(function(item)
      made = made + 1
      return {serial = made}
    end)
    list:RegOnRequestItem(function(item)
      bound[#bound + 1] = item.index
      kinds[item.index] = item.prefabIndex
      item:GetComponent(Engine.LayoutElement).preferredHeight = 20 + item.index % 3 * 10
    end)
    list:RegOnReleaseItem(function(item) gone = gone + 1 end)
    list:RegOnDestroyItem(function(item) end)
    list:RegGetItemPrefabIndex(function(index) return index % 2 end)
    list.requestInterval = 0
    list:Rebuild(1000)
  )");
  // RegisterCallbacks is not used here, so the sizes set by the script are repeated for
  // CheckCoverage. Entry 5, for example, gives 5 % 3 = 2 and so 40 on both sides.
  scene->sizes.resize(1000);
  for (int i = 0; i < 1000; ++i) scene->sizes[static_cast<size_t>(i)] = float(20 + i % 3 * 10);
  ASSERT_TRUE(scene->Settle());
  EXPECT_EQ(scene->CheckCoverage(), "");
  // Three entries take 90, so eight take 230 and nine take 270, the first total past 200 + 2 * 30
  // = 260. Entry 0 comes first, with its index as object name and size 20.
  EXPECT_EQ(Run(R"(
    local items = list:GetRequestedItems()
    local first = items[1]
    return string.format("%d %d %s %d %s %s %d %s", list.itemCount, #items, first.sceneObject.name,
                         first.size, tostring(first.luaTarget.serial ~= nil), kinds[1],
                         first.rectTransform.sizeDelta.y,
                         tostring(list.scrollRect == list:GetComponent(Engine.ScrollRect)))
  )")
                .ToString(),
            "1000 9 0 20 true 1 20 true");

  // A template index that does not exist stops the list until a rebuild.
  Run("list:RegGetItemPrefabIndex(function(index) return index > 20 and 7 or index % 2 end)");
  // The live entries are all below 20, so the new function returns the bad index 7 only after the
  // jump to the middle of the 1000 entries.
  scene->SetScroll(0.5f);
  ListScene::Frames(3);
  EXPECT_TRUE(scene->list->HasError());
  const auto errors = TakeErrors();
  // One error over three frames: the list stops at this fault, whereas an unregistered callback is
  // reported again each frame.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("[VirtualList] Entry "));

  // So does a callback that fails.
  Run(R"(
    list:RegGetItemPrefabIndex(function(index) return index % 2 end)
    list:RegOnRequestItem(function(item) error("no entry " .. item.index) end)
    list:Rebuild(10)
  )");
  // That entry 0 is requested at all shows that Rebuild cleared the earlier error. The failing
  // callback then stops the list again, with a single report.
  ListScene::Frames(3);
  EXPECT_TRUE(scene->list->HasError());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no entry 0")));
  Run("list:ClearList()");
  EXPECT_FALSE(scene->list->HasError());
}

struct RandomCase {
  const char* name;
  ListOptions options;
  float requestInterval;
  bool reverse = false;
};

// Random scrolls, jumps, resizes (to nothing too), added entries, rebuilds and changed sizes,
// some of them from inside the list's own callbacks: after each step the view shows the right
// entries, end to end, each its own size.
TEST_F(VirtualListTest, RandomChangesAlwaysLeaveTheViewCoveredByTheRightEntries) {
  // Options left out keep the defaults of ListOptions. In the case with paddings of 150 and 200
  // around a view of 120, the view can lie wholly inside a padding, with no entry to show.
  const RandomCase cases[] = {
      {"column", {}, 0.015f},
      {"column filled at once", {}, 0},
      {"row with spacing", {.vertical = false, .size = {180, 60}, .spacing = 4}, 0.015f},
      {"paddings beyond the view",
       {.size = {100, 120}, .paddingFront = 150, .paddingBehind = 200, .spacing = 2},
       0.015f},
      {"row with paddings filled at once",
       {.vertical = false, .size = {90, 50}, .paddingFront = 7, .paddingBehind = 120},
       0},
      {"column anchored at its end", {.spacing = 3}, 0.015f, true},
      {"row anchored at its end", {.vertical = false, .size = {150, 40}}, 0, true},
  };
  for (const RandomCase& test : cases) {
    SCOPED_TRACE(test.name);
    for (unsigned seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(seed);
      // All draws in a run come from this one generator, so a seed replays the same steps with the
      // same standard library. Adding or removing a draw changes everything after it.
      std::mt19937 random(seed);
      const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
      const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
      };
      const auto upTo = [&](int high) {
        return std::uniform_int_distribution<int>(0, high)(random);
      };
      // Whole numbers keep the running totals exact in float: even 2000 entries of 70 add up to
      // 140000, far below 2^24.
      const auto entrySize = [&] { return std::round(between(8, 70)); };

      ListScene scene(test.options);
      scene.RegisterCallbacks();
      scene.list->requestInterval = test.requestInterval;
      scene.list->allowReverseRequest = test.reverse;
      const auto newSizes = [&](int count) {
        scene.sizes.resize(static_cast<size_t>(count));
        for (float& size : scene.sizes) size = entrySize();
      };
      newSizes(200 + upTo(800));
      scene.list->Rebuild(static_cast<int>(scene.sizes.size()));
      // The callbacks also change the list now and then.
      bool reentered = false;
      // The flag is shared with the release callback. A change made here can itself cause requests
      // and releases, and those must not start further changes.
      scene.onRequest = [&](VirtualListItem& item) {
        if (reentered) return;
        reentered = true;
        if (chance(0.02)) {
          const int added = upTo(5);
          // The sizes go in before AddItems, because the list may request the new entries at once
          // and the callback looks their sizes up by index.
          for (int i = 0; i < added; ++i) scene.sizes.push_back(entrySize());
          scene.list->AddItems(added);
        } else if (chance(0.01)) {
          scene.SetScroll(between(0, 1));
        } else if (chance(0.004)) {
          // The count may be 0. After this Rebuild the item's index may no longer exist in
          // `sizes`, so this branch does not touch the item again.
          newSizes(upTo(300));
          scene.list->Rebuild(static_cast<int>(scene.sizes.size()));
        } else if (chance(0.02)) {
          // Its own entry, before the list measures it, and then another one that is live.
          scene.sizes.at(static_cast<size_t>(item.index)) = entrySize();
          // The scene's own callback has already applied the old size by the time this runs, so
          // the layout element needs the new one as well.
          auto element = item.Owner().GetComponent<LayoutElement>();
          const float size = scene.sizes[static_cast<size_t>(item.index)];
          test.options.vertical ? element->SetPreferredHeight(size)
                                : element->SetPreferredWidth(size);
          const auto live = scene.list->GetRequestedItems();
          if (!live.empty()) scene.SetEntrySize(live.back()->index, entrySize());
        }
        reentered = false;
      };
      scene.onRelease = [&](VirtualListItem&) {
        if (reentered || !chance(0.01)) return;
        reentered = true;
        scene.sizes.push_back(entrySize());
        scene.list->AddItems(1);
        reentered = false;
      };

      ASSERT_TRUE(scene.Settle());
      ASSERT_EQ(scene.CheckCoverage(), "");
      for (int step = 0; step < 120; ++step) {
        // Ten equally likely kinds: 0 to 2 nudge the scroll, 3 and 4 jump, 5 resizes, 6 adds
        // entries, 7 rebuilds, and 8 and 9 change the size of a live entry.
        const int kind = upTo(9);
        if (kind <= 2) {
          scene.SetScroll(std::clamp(scene.Scroll() + between(-0.05f, 0.05f), 0.f, 1.f));
        } else if (kind <= 4) {
          // One jump in five lands exactly on an end, 0 or 1, which a random fraction would hardly
          // ever hit.
          scene.SetScroll(chance(0.2) ? float(upTo(1)) : between(0, 1));
        } else if (kind == 5) {
          scene.Resize(chance(0.1) ? 0 : between(20, 400));
        } else if (kind == 6) {
          const int added = upTo(40);
          for (int i = 0; i < added; ++i) scene.sizes.push_back(entrySize());
          scene.list->AddItems(added);
        } else if (kind == 7) {
          newSizes(chance(0.1) ? upTo(3) : upTo(2000));
          scene.list->Rebuild(static_cast<int>(scene.sizes.size()));
        } else if (!scene.sizes.empty()) {
          const auto items = scene.list->GetRequestedItems();
          // With no live items the upper bound passed to `upTo` would be -1, which is not a valid
          // range for the distribution.
          if (!items.empty()) {
            scene.SetEntrySize(items[static_cast<size_t>(upTo(int(items.size()) - 1))]->index,
                               entrySize());
          }
        }
        // Settle gives up after 3000 frames, 50 simulated seconds, so a list that keeps moving
        // fails here with its step and kind.
        ASSERT_TRUE(scene.Settle()) << "step " << step << " kind " << kind;
        ASSERT_EQ(scene.CheckCoverage(), "") << "step " << step << " kind " << kind;
        ASSERT_FALSE(scene.list->HasError());
        // A list at rest does nothing.
        const int requested = scene.requested, released = scene.released;
        ListScene::Frames(5);
        // Neither counter goes down, so the sum is zero only if there was neither a request nor a
        // release.
        ASSERT_EQ(scene.requested - requested + scene.released - released, 0)
            << "step " << step << " kind " << kind;
      }
    }
  }
}

}  // namespace
