/*
 * Builds the object tree of the home canvas and hands the parts that change at run time to its
 * CanvasHome. BuildHomeCanvasContent creates the drag surface, the button manager with its
 * commands and the main screen, then calls BuildGarage, BuildOffers and BuildAdvance, which hang
 * their panels under the same safe-area root. Buttons carry only a ButtonName, and the handlers
 * for those names are registered in Commands. List items and tabs instead call OnPressed on their
 * own component. CanvasHome is the shared state: the builders store texts, lists and content
 * transforms in its fields, and the arrows subscribe to its events.
 */
#include "content/prefabs/home_canvas.h"

#include <string>
#include <vector>

#include "content/prefabs/shared_canvas_controls.h"
#include "content/prefabs/ui_elements.h"
#include "foundation/vehicles/vehicle_tables.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "ui/buttons/button_manager.h"
#include "ui/buttons/event_arrow_button.h"
#include "ui/garage/canvas_home.h"
#include "ui/garage/title_item.h"
#include "ui/garage/upgrade_item.h"
#include "ui/garage/vehicle_item.h"
#include "ui/home/home_commands.h"
#include "ui/home/touch_input_home.h"
#include "ui/root/gui_manager.h"

namespace content {

namespace {

namespace Q = QuavGame::Ultilities;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Item size and gap together set the pitch of a list, 260 + 20 = 280 units. List uses it for the
// content width and AddItem for the positions, so both must keep the same formula.
constexpr Vector2 kItemSize{260, 180};
constexpr float kItemGap = 20;
// At a pitch of 280, a width of 1500 has room for five whole items and part of a sixth; the rest
// is reached by scrolling.
constexpr Vector2 kListSize{1500, 220};

// Every label gets the same 360 by 60 box. Callers that leave out the text keep the returned
// pointer in a CanvasHome field, so that the value can be written later.
engine::Text* Label(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, std::string text = {}) {
    auto* label = Element(name, parent, anchor, position, {360, 60}).AddComponent<engine::Text>();
    label->SetText(std::move(text));
    return label;
}

// A popup member: hidden until its group is shown.
GameObject& Panel(const std::string& name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& panel = Element(name, parent, anchor, position, size);
    // Only the panel itself is switched off. Children added afterwards stay active in themselves,
    // so activating the panel brings them up with it, except those switched off separately, such
    // as the selection frames.
    panel.SetActive(false);
    return panel;
}

// Registers what each button name does while the player is on the home canvas. A button made with
// a name that is missing both here and in the shared set has no handler from this function.
void Commands(Q::ButtonManager& manager) {
    // The GUI root is looked up at each press rather than stored, and the purchase and unlock
    // commands do nothing when it is null. The arrow commands treat the home canvas the same way.
    auto root = [] { return Q::UIRoot(); };
    AddCommands(manager, Q::FROM::Home, {
        {Q::ButtonName::ToGame, [] { Q::GameManager::Instance()->ToGame(true); }},
        {Q::ButtonName::ToGarage, [] { Q::HomeCommands::ToGarageHome(true); }},
        {Q::ButtonName::ToAdvanceCustomize, [] { Q::HomeCommands::ToAdvanceCustomize(); }},
        {Q::ButtonName::BackToMain, [] { Q::HomeCommands::BackToMain(); }},
        {Q::ButtonName::LeftArrow, [] { if (Q::CanvasHome* home = Q::HomeCanvas()) home->LeftArrow(); }},
        {Q::ButtonName::RightArrow, [] { if (Q::CanvasHome* home = Q::HomeCanvas()) home->RightArrow(); }},
        {Q::ButtonName::BuyItemWithMoney, [root] { if (Q::GUIManager* gui = root()) gui->BuyItemWithMoney(); }},
        {Q::ButtonName::BuyItemWithDiamond, [root] { if (Q::GUIManager* gui = root()) gui->BuyItemWithDiamond(); }},
        {Q::ButtonName::BuyItemWithAds, [root] { if (Q::GUIManager* gui = root()) gui->BuyItemWithAds(); }},
        {Q::ButtonName::UnlockVehicle, [root] { if (Q::GUIManager* gui = root()) gui->VehhicleUnlock(); }},
        {Q::ButtonName::ToGameFromGarage, [] { Q::HomeCommands::ToGameFromGarage(); }},
        {Q::ButtonName::FreeDiamond, [] { Q::HomeCommands::AdsDiamond(); }},
        {Q::ButtonName::ToPlayTimeReward, [] { Q::HomeCommands::ShowPlayTimeReward(true); }},
        {Q::ButtonName::RepairVehicle, [] { Q::GameManager::Instance()->RepairCurrentVehicle(); }},
    });
    // The settings window opens from here too; BackToMain above also closes it.
    ButtonCommands settings = SharedCanvasCommands();
    // The shared set has its own BackToMain, which would compete with the one registered above for
    // the same name and canvas. It is removed from a local copy, so other users of the shared
    // commands still get it.
    std::erase_if(settings, [](const auto& command) { return command.first == Q::ButtonName::BackToMain; });
    AddCommands(manager, Q::FROM::Home, settings);
}

// A horizontal list under `parent`: a scroll view with its viewport and the content holding the items.
engine::ScrollRect* List(const std::string& name, Transform& parent, Transform*& content, int items) {
    // Returns the scroll view and passes the item holder back through `content`, which callers
    // need as the parent for AddItem. The number of items must be known beforehand, because the
    // content width is fixed here and does not grow when items are added.
    GameObject& view = Element(name, parent, kBottom, {0, 200}, kListSize);
    auto* scroll = view.AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    GameObject& viewport = Stretched("Viewport", view.transform());
    // The width is one pitch per item: 12 items give 12 * 280 = 3360, which includes a gap of 20
    // after the last one. With no items the width is 0.
    GameObject& holder = Element("Content", viewport.transform(), {0, 0.5f}, {0, 0},
                                 {items * (kItemSize.x + kItemGap), kItemSize.y});
    // Anchor and pivot both lie at the middle of the left edge, so a longer list extends to the
    // right and item offsets count from the start of the list.
    engine::RectTransformOf(holder).SetPivot({0, 0.5f});
    scroll->viewport = &engine::RectTransformOf(viewport);
    scroll->content = &engine::RectTransformOf(holder);
    content = &holder.transform();
    return scroll;
}

// An item named by its catalogue key, at its place in the list, with its background, lock icon and
// button; a press goes to the item.
template <class Item>
Item* AddItem(Transform& list, const std::string& name, int index, Q::UPGRADETYPE type) {
    // The half width turns the left edge of a slot into its centre. Index 0 lands at 130 and index
    // 2 at 2 * 280 + 130 = 690, covering 560 to 820. Indices must run from 0 without holes to fill
    // the width computed in List.
    GameObject& object = Element(name, list, {0, 0.5f}, {index * (kItemSize.x + kItemGap) + kItemSize.x / 2, 0}, kItemSize);
    auto* background = object.AddComponent<engine::Image>();
    Label("Name", object.transform(), kBottom, {0, 20}, name);
    GameObject& lock = Element("Lock", object.transform(), kTopRight, {-30, -30}, {40, 40});
    // The icon lies over the item's button, so it is left out of pointer hits and a press on it
    // still counts for the item.
    lock.AddComponent<engine::Image>()->raycastTarget = false;
    auto* item = object.AddComponent<Item>();
    item->upgradeType = type;
    item->imageBG = background;
    item->imageLock = lock.GetComponent<engine::Image>();
    // The handler keeps a Ref and checks it at each press, so a press that arrives after the item
    // is gone does nothing. The tabs in BuildAdvance use the same pattern.
    engine::Ref<Item> pressed(item);
    object.AddComponent<engine::Button>()->onClick += [pressed] {
        if (Item* live = pressed.get()) live->OnPressed();
    };
    return item;
}

// The arrows of a list, shown and hidden by the canvas as the selection moves.
void Arrows(Transform& panel, Q::CanvasHome& canvas) {
    // Runs once for the garage and once for each of the four customisation panels. Every pair
    // subscribes to the same two canvas events, so all five pairs switch together, and the
    // visibility of the surrounding panel decides which pair is seen.
    GameObject& holder = Stretched("Arrows", panel);
    holder.AddComponent<Q::EventArrowButton>();
    GameObject& left = CommandButton("LeftArrow", Q::ButtonName::LeftArrow, holder.transform(), kBottomLeft, {120, 200});
    GameObject& right =
        CommandButton("RightArrow", Q::ButtonName::RightArrow, holder.transform(), kBottomRight, {-120, 200});
    // The canvas events may outlive the buttons, so the handlers capture Refs and test them
    // instead of holding bare pointers.
    const engine::Ref<GameObject> leftRef(&left), rightRef(&right);
    canvas.onShowLeftArrow += [leftRef](bool show) { if (leftRef) leftRef->SetActive(show); };
    canvas.onShowRightArrow += [rightRef](bool show) { if (rightRef) rightRef->SetActive(show); };
}

// Only the car list and its arrows are children of the Garage panel. The info, free diamond,
// customise, drive and repair panels are siblings under the root, so each can be shown or hidden
// without the list.
void BuildGarage(Transform& root, Q::CanvasHome& canvas, const Q::VehicleCatalogueData& catalogue) {
    GameObject& garage = Panel("Garage", root, kCentre, {0, 0}, {1920, 1080});
    Transform* content = nullptr;
    // The vehicle table is dereferenced directly and must be loaded before the canvas is built.
    // Its order becomes the order of the items, and each car's address label becomes both the
    // object name and the visible name.
    const auto& cars = catalogue.vehicleData->vehicleDatas;
    canvas.scrollRectVehicleItem = List("VehicleList", garage.transform(), content, static_cast<int>(cars.size()));
    canvas.vehicleItemTransform = content;
    for (size_t i = 0; i < cars.size(); ++i)
        AddItem<Q::VehicleItem>(*content, cars[i].vehicleAddressLabel, static_cast<int>(i), Q::UPGRADETYPE::Vehicle);
    Arrows(garage.transform(), canvas);

    GameObject& info = Panel("InfoGarage", root, kTopLeft, {260, -80}, {480, 120});
    canvas.totalCarUnlockButtonGarageText = Label("TotalCarsGarage", info.transform(), kCentre, {60, 0});
    CommandButton("Back", Q::ButtonName::BackToMain, info.transform(), {0, 0.5f}, {70, 0}, {120, 100});
    GameObject& freeDiamonds = Panel("GetFreeDiamonds", root, kTopRight, {-200, -200}, {300, 100});
    canvas.diamondButton = &CommandButton("FreeDiamond", Q::ButtonName::FreeDiamond, freeDiamonds.transform(), kCentre,
                                          {0, 0}, {280, 90})
                                .transform();
    // The three panels on the right stand at heights 420, 560 and 700. With a height of 120 each,
    // the step of 140 leaves 20 units between them.
    CommandButton("OpenCustomize", Q::ButtonName::ToAdvanceCustomize,
                  Panel("Customize", root, kBottomRight, {-260, 420}, {360, 120}).transform(), kCentre, {0, 0},
                  {340, 110});
    CommandButton("DriveNow", Q::ButtonName::ToGameFromGarage,
                  Panel("DriveNowGarage", root, kBottomRight, {-260, 560}, {360, 120}).transform(), kCentre, {0, 0},
                  {340, 110});
    CommandButton("Repair", Q::ButtonName::RepairVehicle,
                  Panel("RepairVehicleAds", root, kBottomRight, {-260, 700}, {360, 120}).transform(), kCentre, {0, 0},
                  {340, 110});
}

// The offers beside a locked item, each a popup with its button and price.
void BuildOffers(Transform& root, Q::CanvasHome& canvas) {
    // Each way of paying has its own panel, so a locked car can show just the offers that apply to
    // it. The price labels are children of the panels and vanish with them.
    GameObject& money = Panel("BuyVehicleWithMoney", root, kBottomRight, {-220, 420}, {400, 120});
    CommandButton("BuyMoney", Q::ButtonName::BuyItemWithMoney, money.transform(), kCentre, {0, 0}, {380, 110});
    canvas.moneyTextBuyVehicle = Label("MoneyPrice", money.transform(), kTop, {0, 20});
    GameObject& diamond = Panel("BuyVehicleWithDiamond", root, kBottomRight, {-220, 560}, {400, 120});
    CommandButton("BuyDiamond", Q::ButtonName::BuyItemWithDiamond, diamond.transform(), kCentre, {0, 0}, {380, 110});
    canvas.diamondTextBuyVehicle = Label("DiamondPrice", diamond.transform(), kTop, {0, 20});
    GameObject& ads = Panel("BuyVehicleWithAds", root, kBottomRight, {-220, 700}, {400, 120});
    CommandButton("BuyAds", Q::ButtonName::BuyItemWithAds, ads.transform(), kCentre, {0, 0}, {380, 110});
    canvas.adsCountTextBuyVehicle = Label("AdsWatched", ads.transform(), kTop, {0, 20});
    GameObject& status = Panel("UnlockStatus", root, kBottomRight, {-220, 840}, {400, 140});
    canvas.percentTextDistanceKm = Label("DistancePercent", status.transform(), kTop, {0, -30});
    canvas.distanceTextNeedToUnlock = Label("DistanceNeeded", status.transform(), kBottom, {0, 30});
    GameObject& fill = Element("DistanceFill", status.transform(), kCentre, {0, 0}, {360, 20});
    auto* bar = fill.AddComponent<engine::Image>();
    // A filled image can be drawn in part, which lets the canvas use it as a progress bar for the
    // distance driven.
    bar->type = engine::ImageType::Filled;
    canvas.fillPecentDistance = bar;
    // This panel has the same position and size as BuyVehicleWithMoney, so the two would cover
    // each other if they were shown together.
    CommandButton("UnlockKm", Q::ButtonName::UnlockVehicle,
                  Panel("UnlockVehicle", root, kBottomRight, {-220, 420}, {400, 120}).transform(), kCentre, {0, 0},
                  {380, 110});
}

// One customisation category: the upgrade type that selects its table rows, and the object names
// of its popup panel, its list and its tab.
struct Kind {
    Q::UPGRADETYPE type;
    const char* popup;
    const char* list;
    const char* tab;
};

// Each pass over the table makes one complete category: the tab, the items from the matching
// catalogue rows, the arrows and the canvas fields. A new category needs a row in the table and a
// case in the switch below.
void BuildAdvance(Transform& root, Q::CanvasHome& canvas, const Q::VehicleCatalogueData& catalogue) {
    GameObject& advance = Panel("AdvanceCustomize", root, kTopLeft, {500, -200}, {900, 140});
    CommandButton("BackCustomize", Q::ButtonName::BackToMain, advance.transform(), {0, 0.5f}, {70, 0}, {120, 100});
    const Kind kinds[] = {{Q::UPGRADETYPE::Color, "ColorCustomize", "ColorList", "TabColor"},
                          {Q::UPGRADETYPE::Skin, "SkinCustomize", "SkinList", "TabSkin"},
                          {Q::UPGRADETYPE::Rim, "RimCustomize", "RimList", "TabRim"},
                          {Q::UPGRADETYPE::Tire, "TireCustomize", "TireList", "TabTire"}};
    int tab = 0;
    for (const Kind& kind : kinds) {
        // The counter is used before it is raised, so the tabs stand at 260, 430, 600 and 770. The
        // last one ends at 850, inside the strip's width of 900.
        GameObject& title = Element(kind.tab, advance.transform(), {0, 0.5f}, {260.0f + tab++ * 170.0f, 0}, {160, 100});
        auto* background = title.AddComponent<engine::Image>();
        auto* item = title.AddComponent<Q::TitleItem>();
        item->upgradeType = kind.type;
        item->backGroundImage = background;
        engine::Ref<Q::TitleItem> pressed(item);
        title.AddComponent<engine::Button>()->onClick += [pressed] {
            if (Q::TitleItem* live = pressed.get()) live->OnPressed();
        };
        canvas.titleItems.emplace_back(item);

        // The names are gathered first because List needs their count for the content width. Rows
        // of other types are skipped, and a type without rows gives an empty list.
        std::vector<std::string> names;
        for (const auto& row : catalogue.vehicleAdvanceUpgradeData->Sheet1)
            if (row->upgradeType == kind.type) names.push_back(row->upgradeName);
        GameObject& panel = Panel(kind.popup, root, kCentre, {0, 0}, {1920, 1080});
        Transform* content = nullptr;
        engine::ScrollRect* scroll = List(kind.list, panel.transform(), content, static_cast<int>(names.size()));
        for (size_t i = 0; i < names.size(); ++i) {
            auto* upgrade = AddItem<Q::UpgradeItem>(*content, names[i], static_cast<int>(i), kind.type);
            // The frame is 270 by 190, so it shows 5 units beyond the item on each side and still
            // leaves 10 between the frames of neighbours. It takes no pointer hits, so the item
            // under it stays pressable.
            GameObject& frame = Element("Selected", upgrade->transform(), kCentre, {0, 0}, kItemSize + Vector2{10, 10});
            frame.AddComponent<engine::Image>()->raycastTarget = false;
            frame.SetActive(false);
            upgrade->seletedImage = &frame;
        }
        Arrows(panel.transform(), canvas);
        // The canvas has a separate pair of fields for each category, and this is where the list
        // just built reaches its own pair. Vehicle is not in the table above; BuildGarage fills
        // its fields.
        switch (kind.type) {
            case Q::UPGRADETYPE::Color: canvas.scrollRectColorItem = scroll; canvas.colorItemTransform = content; break;
            case Q::UPGRADETYPE::Skin: canvas.scrollRectSkinItem = scroll; canvas.skinItemTransform = content; break;
            case Q::UPGRADETYPE::Rim: canvas.scrollRectRimItem = scroll; canvas.rimItemTransform = content; break;
            case Q::UPGRADETYPE::Tire: canvas.scrollRectTireItem = scroll; canvas.tireItemTransform = content; break;
            case Q::UPGRADETYPE::Vehicle: break;
        }
    }
}

}  // namespace

// The object must already carry a CanvasHome, since its fields are written without a check. Call
// this once per canvas: a second call would add another set of objects and subscribe more arrow
// handlers.
void BuildHomeCanvasContent(GameObject& object, const Q::VehicleCatalogueData& catalogue) {
    auto* canvas = object.GetComponent<Q::CanvasHome>();
    object.AddComponent<engine::CanvasGroup>();
    Transform& root = Stretched("SafeArea", object.transform()).transform();
    // Behind everything: a drag on free space turns into inspect mode.
    GameObject& drag = Stretched("DragPanel", root);
    auto* surface = drag.AddComponent<engine::Image>();
    // Zero alpha keeps the surface invisible; the image is there to give drags an area to land on.
    surface->SetColor({0, 0, 0, 0});
    drag.AddComponent<TouchInputHome>();
    canvas->dragPanel = surface;
    Commands(*GameObject::Create("ButtonManager", &root)->AddComponent<Q::ButtonManager>());

    // The settings button is placed on the root and not in a Panel, so it does not start hidden
    // like the groups below. Its command comes from the shared set that Commands adds.
    CommandButton("Setting", Q::ButtonName::ToSetting, root, kTopRight, {-100, -220});
    GameObject& start = Panel("StartButton", root, kBottomRight, {-250, 250}, {400, 360});
    CommandButton("Drive", Q::ButtonName::ToGame, start.transform(), kBottom, {0, 100}, {360, 140});
    CommandButton("ToGarage", Q::ButtonName::ToGarage, start.transform(), kTop, {0, -80}, {360, 140});
    GameObject& currency = Panel("CurrencyPanel", root, kTopRight, {-400, -60}, {760, 100});
    canvas->moneyText = Label("Money", currency.transform(), {0, 0.5f}, {180, 0});
    canvas->diamondText = Label("Diamond", currency.transform(), kCentre, {0, 0});
    canvas->diamondIcon = &Element("DiamondIcon", currency.transform(), kCentre, {-200, 0}, {60, 60}).transform();
    canvas->distanceText = Label("Distance", currency.transform(), {1, 0.5f}, {-180, 0});
    GameObject& info = Panel("InfoMain", root, kTopLeft, {260, -80}, {480, 220});
    canvas->totalCarUnlockButtonMainText = Label("TotalCarsMain", info.transform(), kTop, {0, -40});
    CommandButton("PlayTimeReward", Q::ButtonName::ToPlayTimeReward, info.transform(), kBottom, {0, 60}, {300, 90});
    // Inspect mode gets a back button of its own, because those of the garage and customisation
    // sit in panels that may be hidden. All three run the same BackToMain command.
    GameObject& inspector = Panel("InfoInspector", root, kTopLeft, {160, -80}, {260, 120});
    CommandButton("BackInspect", Q::ButtonName::BackToMain, inspector.transform(), kCentre, {0, 0}, {120, 100});

    BuildGarage(root, *canvas, catalogue);
    BuildOffers(root, *canvas);
    BuildAdvance(root, *canvas, catalogue);
}

}  // namespace content
