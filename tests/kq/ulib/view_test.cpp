#include "kq/ulib/display/view.h"
#include "kq/event/signal.h"
#include "kq/ulib/display/mui.h"
#include "kq/ulib/display/stage.h"
#include "platform/engine/assets/archive.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "tests/kq/ulib/launcher_fixture.h"

using namespace ulib_test;
using kq::ulib::GID;
using kq::ulib::Sprite2D;
using kq::ulib::Stage;
using kq::ulib::UtilEngine;
using kq::ulib::View;
using Mode = engine::CanvasScaler::ScreenMatchMode;

namespace {

// Stands in for the catalogue: one bundle for every address, and a record of releases.
struct BundleStandIn : base::Object {
  void OnLoad(kq::NoticeResult& result, const std::string&) {
    if (bundle) result.Data = bundle;
  }
  void OnUnload(kq::NoticeResult&, const std::optional<std::string>& url) {
    released += url.value_or("all") + " ";
  }
  static inline std::shared_ptr<engine::Bundle> bundle;
  static inline std::string released;
};

const kq::Library& StandInLibrary() {
  static const kq::Library& library = *[] {
    auto* test = new kq::Library("viewtest");
    test->Module<BundleStandIn>("viewtest.BundleStandIn")
        .Handler("OnLoad", &BundleStandIn::OnLoad)
        .On(GID::ni_assets_bundle_load_asset_url)
        .Handler("OnUnload", &BundleStandIn::OnUnload)
        .On(GID::ni_assets_bundle_unload_asset_url);
    return test;
  }();
  return library;
}

class ViewTest : public LauncherTest {
 protected:
  ViewTest() {
    Frame();
    top = UtilEngine::GetStageFullScreen(9);
    offstage = std::make_shared<Sprite2D>(std::optional<std::string>("offstage"));
  }

  // A shown view of 100 x 100 around the top stage's centre.
  std::shared_ptr<View> Shown() {
    auto view = std::make_shared<View>();
    top->AddChild(view);
    view->SetSize(100, 100);
    return view;
  }
  // Ticks a second at a time, the longest frame the launcher counts.
  void Pass(double ms) {
    for (; ms > 0; ms -= 1000) Frame(std::min(ms, 1000.0));
  }
  void Click(float x, float y) { kq::Util::Notify(GID::nb_button_click, 0, base::Vector2{x, y}); }
  // A listener that records its arguments and may prevent the default.
  static kq::EventHandler Recorder(std::string& into, bool prevent = false) {
    return kq::EventHandler(kq::EventHandler::Callback([&into, prevent](kq::Event& event) {
      into += "heard";
      for (const auto& arg : event.Args.value_or(base::List{})) into += " " + arg.ToString();
      if (prevent) event.PreventDefault();
    }));
  }

  std::shared_ptr<Stage> top;
  std::shared_ptr<Sprite2D> offstage;
};

TEST_F(ViewTest, AStageIsMadeOncePerLayerAndKind) {
  const auto five = UtilEngine::GetStageExpand(5, 1080, 1920);
  ASSERT_TRUE(five);
  EXPECT_EQ(five->CanvasScaler()->screenMatchMode, Mode::Expand);
  const auto again = UtilEngine::GetStageShrink(5, {}, {});
  EXPECT_EQ(again, five);
  EXPECT_EQ(five->CanvasScaler()->screenMatchMode, Mode::Shrink);
  EXPECT_EQ(five->DesignedWidth, 1080);
  EXPECT_EQ(five->DesignedHeight, 1920);
  EXPECT_EQ(five->Parent(), UtilEngine::GetRoot().get());

  // Camera layers are clamped; an overlay and a camera stage of one number stay apart.
  EXPECT_EQ(UtilEngine::GetStageFullScreen2D(40, {}), UtilEngine::GetStageFullScreen2D(31, {}));
  EXPECT_EQ(UtilEngine::GetStageFullScreen2D(-3, {}), UtilEngine::GetStageFullScreen2D(0, {}));
  EXPECT_NE(UtilEngine::GetStageFullScreen2D(5, {}), five);
  EXPECT_EQ(UtilEngine::GetStageFullScreen2D(31, {})->Layer(), 31);

  // Asked again without values, a stage keeps the distance and view it was built with.
  const auto far = UtilEngine::GetStageFullScreen3D(7, 100, 30);
  EXPECT_EQ(UtilEngine::GetStageFullScreen3D(7, {}, {}), far);
  EXPECT_FLOAT_EQ(far->CameraLength(), 100.1f);
  EXPECT_FLOAT_EQ(far->Camera()->fieldOfView, 30);
  UtilEngine::GetStageFullScreen2D(7, 20.f);
  EXPECT_FLOAT_EQ(far->CameraLength(), 20.1f);
  EXPECT_TRUE(far->Camera()->orthographic);

  // A destroyed stage is made anew.
  five->Destroy();
  const auto fresh = UtilEngine::GetStageFullScreen(5);
  EXPECT_NE(fresh, five);
  EXPECT_FALSE(fresh->IsDestroyed());
}

TEST_F(ViewTest, EscapeGoesToTheTopmostBackableView) {
  const auto lower = Shown();
  const auto upper = Shown();
  upper->SetBackable(false);
  lower->SetBackHide(true);
  kq::Util::Notify(GID::nb_key_up, 13);  // only Escape counts
  EXPECT_EQ(lower->Parent(), top.get());
  kq::Util::Notify(GID::nb_key_up, 27);
  EXPECT_EQ(upper->Parent(), top.get());
  EXPECT_FALSE(lower->Parent());
  EXPECT_EQ(lower->HideFrom(), GID::hide_from_back);
  EXPECT_FALSE(lower->IsDestroyed());  // removal hides nothing

  // A listener that prevents the default keeps it.
  std::string heard;
  upper->SetBackable(true);
  upper->SetBackHide(true);
  upper->OnBackSignal()->AddListener(Recorder(heard, true));
  kq::Util::Notify(GID::nb_key_up, 27);
  EXPECT_EQ(heard, "heard");
  EXPECT_EQ(upper->Parent(), top.get());
}

TEST_F(ViewTest, AClickGoesToTheTopmostEmptyableViewOnly) {
  const auto lower = Shown();
  lower->SetAnchored(300, 0);
  lower->SetEmptyHide(true);
  const auto upper = Shown();
  upper->SetEmptyHide(true);
  std::string heard;
  upper->OnEmptySignal()->AddListener(Recorder(heard));
  const auto centre = upper->LocalToScreen(0, 0);
  // Inside the topmost view: nothing, though it is outside the lower one.
  Click(centre.x, centre.y);
  EXPECT_EQ(heard, "");
  EXPECT_EQ(lower->Parent(), top.get());
  EXPECT_EQ(upper->Parent(), top.get());
  // Outside it: only it hears, with the position, and closes.
  Click(centre.x + 200, centre.y);
  EXPECT_THAT(heard, testing::StartsWith("heard "));
  EXPECT_FALSE(upper->Parent());
  EXPECT_EQ(upper->HideFrom(), GID::hide_from_empty);
  EXPECT_EQ(lower->Parent(), top.get());
  // A view that does not take clicks is passed over.
  lower->SetEmptyable(false);
  Click(centre.x + 200, centre.y + 400);
  EXPECT_EQ(lower->Parent(), top.get());
}

TEST_F(ViewTest, AViewWithoutDelayIsDestroyedWhenHiddenAndStillTellsWhy) {
  const auto view = Shown();
  EXPECT_EQ(view->HideFrom(), GID::hide_from_default);
  view->SetDestroyDelay(0);
  std::string heard;
  view->OnHideSignal()->AddListener(Recorder(heard));
  const auto sibling = Shown();
  offstage->AddChild(view);
  EXPECT_TRUE(view->IsDestroyed());
  EXPECT_EQ(heard, "heard 80000");
  EXPECT_FALSE(sibling->IsDestroyed());

  // A listener may hold it back; the next hide tries again.
  const auto kept = Shown();
  kept->SetDestroyDelay(0);
  std::string asked;
  kept->OnAutoDestroySignal()->AddListener(Recorder(asked, true));
  offstage->AddChild(kept);
  EXPECT_EQ(asked, "heard");
  EXPECT_FALSE(kept->IsDestroyed());
}

TEST_F(ViewTest, AHiddenViewIsDestroyedAfterItsDelayUnlessShownAgain) {
  const auto view = Shown();
  EXPECT_EQ(view->DestroyDelay(), 60000);
  offstage->AddChild(view);
  EXPECT_TRUE(view->HasDestroyTimer());
  Pass(30000);
  top->AddChild(view);
  EXPECT_FALSE(view->HasDestroyTimer());
  Pass(60000);
  EXPECT_FALSE(view->IsDestroyed());

  // Hidden twice, the first timer does not outlive a later show.
  offstage->AddChild(view);
  Pass(10000);
  offstage->OnHide();
  top->AddChild(view);
  Pass(70000);
  EXPECT_FALSE(view->IsDestroyed());

  offstage->AddChild(view);
  Pass(59000);
  EXPECT_FALSE(view->IsDestroyed());
  Pass(2000);
  EXPECT_TRUE(view->IsDestroyed());
  EXPECT_FALSE(view->HasDestroyTimer());
}

TEST_F(ViewTest, DestroyDelayTurnsAutoDestructionOffAndOn) {
  View view;
  view.SetDestroyDelay(-1);
  EXPECT_EQ(view.DestroyDelay(), -1);
  EXPECT_FALSE(view.ComView->AutoDestroy);
  EXPECT_EQ(view.ComView->DestroyDelay, 60000u);  // kept
  view.SetDestroyDelay(500);
  EXPECT_EQ(view.DestroyDelay(), 500);
  EXPECT_TRUE(view.ComView->AutoDestroy);
  view.SetDisplayID(12);
  EXPECT_EQ(view.ComView->ViewID, 12u);
  EXPECT_EQ(view.GameObject()->Name().substr(0, 4), "View");

  // Off, a hidden view stays.
  const auto stays = Shown();
  stays->SetDestroyDelay(-1);
  offstage->AddChild(stays);
  EXPECT_FALSE(stays->HasDestroyTimer());

  // On an existing object the settings component is added once.
  const auto object = engine::SceneObject::Create("Dialog");
  const View wrapped(object);
  EXPECT_EQ(wrapped.ComView, object->GetComponent<kq::ulib::ComView>());
  EXPECT_EQ(View(object).ComView, wrapped.ComView);

  EXPECT_FALSE(View::Load("ui/missing.prefab"));
  EXPECT_THROW(View(std::string("ui/missing.prefab")), std::exception);
  TakeErrors();
}

TEST_F(ViewTest, AViewFromABundleCarriesItsTemplateAndReleasesTheBundleWhenDestroyed) {
  kq::Util::RegisterModule(StandInLibrary());
  const std::string path = Path("ui.ab");
  engine::Archive::Write(path, "viewui", {{"ui/Shop.template", R"({ "name": "Shop",
      "components": [ { "type": "RectTransform" },
                      { "type": "kq.ulib.ComView", "ViewID": 7, "DestroyDelay": 0 } ] })"}});
  BundleStandIn::bundle = engine::Bundle::Open(path);
  BundleStandIn::released.clear();

  const auto shop = std::make_shared<View>(std::string("ui/Shop.template"));
  EXPECT_EQ(shop->GameObject()->Name(), "Shop");
  EXPECT_EQ(shop->URL, "ui/Shop.template");
  EXPECT_EQ(shop->DisplayID(), 7u);
  EXPECT_EQ(shop->DestroyDelay(), 0);
  EXPECT_TRUE(shop->RectTransform());
  // A bundle without that template gives a new empty view.
  const auto empty = std::make_shared<View>(std::string("ui/Other.template"));
  EXPECT_EQ(empty->GameObject()->Name().substr(0, 4), "View");
  EXPECT_TRUE(empty->ComView);

  top->AddChild(shop);
  offstage->AddChild(shop);  // no delay: destroyed at once
  EXPECT_TRUE(shop->IsDestroyed());
  EXPECT_FALSE(shop->URL);
  EXPECT_EQ(BundleStandIn::released, "ui/Shop.template ");
  empty->Destroy();
  BundleStandIn::bundle->Unload(true);
  BundleStandIn::bundle = nullptr;
}

}  // namespace
