// The rate-ups of a forging, which the player picks from, and the chances of every weapon that can come out.
#include <algorithm>
#include <numeric>

#include "assets/pictures.h"
#include "core/objects/search.h"
#include "core/text/format.h"
#include "core/util/ordering.h"
#include "core/util/preferences.h"
#include "design/cards/card_enums.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "design/weapons/weapon_forging_config.h"
#include "engine/object/enum_names.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/crafting/smithy/weapon_forging_panel.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr char kUpGroup[] = "_txt_WeaponForgingPanel_UpProbabilityWeapon";
constexpr char kOtherGroup[] = "_txt_WeaponForgingPanel_OtherWeapon";
constexpr int kWeaponsPerLine = 5;
constexpr int kLineHeight = 190;
constexpr int kHeaderHeight = 46;

/// One of the screen's colours, written as RRGGBBAA; white for a text that names none.
Color ColorOf(const std::string& text) { return Color::FromHex("#" + text).value_or(Color::kWhite); }

/// The remembered rate-up of a forging: its id, 0 for the random entry, -1 for none ever chosen.
int RememberedChoice(const WeaponForgingConfig& row) {
  const std::string key = std::to_string(row.ID);
  return UtilNorra::HasKey(key) ? UtilNorra::ReadPlayerPrefs<int32_t>(key) : -1;
}

void Remember(const WeaponForgingConfig& row, int choice) {
  UtilNorra::WritePlayerPrefs(std::to_string(row.ID), static_cast<int32_t>(choice));
}

/// A part of an entry by its name, however deep.
Handle<Transform> Child(Handle<Transform> parent, const char* name) {
  return ExtentionNorra::FindTransform(parent->GetGameObject(), name);
}

void ShowClassIcon(Handle<Transform> entry, int weaponClass) {
  UtilGame::ShowImage(Child(entry, "Image")->GetGameObject()->GetComponent<engine::Image>(),
                      Format("UIMain/Common/Common_Icon_zhiye{0}_w", weaponClass));
}

/// Summed wide, so that the weights of a table may reach the largest number each and still share the rates.
int64_t WeightSum(const WeaponForgingConfig& row) {
  return std::accumulate(row.RewardWeight.begin(), row.RewardWeight.end(), int64_t{0});
}

/// An entry of a list of raised weapons: the weapon's icon, and the name of the trait that it brings.
void ShowRaisedWeapon(Handle<Transform> entry, int weaponID) {
  entry->GetGameObject()->SetActive(true);
  UtilGame::CreateItem(Child(entry, "ItemView").As<RectTransform>(), weaponID, 0);
  const WeaponConfig* weapon = WeaponConfig::_()->GetData(weaponID);
  Child(entry, "txtWeaponName")
      ->GetGameObject()
      ->GetComponent<engine::Text>()
      ->SetText(weapon ? weapon->TraitLockName() : "");
}

}  // namespace

bool WeaponForgingPanel::IsOpenToday(const WeaponForgingConfig& row) {
  return std::ranges::find(row.Weekday, PlayerResources::Instance()->DayOfWeek()) != row.Weekday.end();
}

bool WeaponForgingPanel::Raises(const WeaponForgingConfig& variant, int weaponID, bool byClass) {
  if (!byClass) return std::ranges::find(variant.UpWeapon, weaponID) != variant.UpWeapon.end();
  const WeaponConfig* weapon = WeaponConfig::_()->GetData(weaponID);
  return weapon && std::ranges::find(variant.UpClass, static_cast<int>(weapon->Class)) != variant.UpClass.end();
}

float WeaponForgingPanel::RaisedShare(const WeaponForgingConfig& row, bool byClass) {
  const int64_t sum = WeightSum(row);
  float share = 0;
  for (size_t i = 0; i < row.rewardList.size() && i < row.RewardWeight.size(); ++i) {
    const int weaponID = row.rewardList[i];
    const WeaponConfig* weapon = WeaponConfig::_()->GetData(weaponID);
    const bool raised =
        byClass ? weapon && std::ranges::find(row.UpClass, static_cast<int>(weapon->Class)) != row.UpClass.end()
                : std::ranges::find(row.UpWeapon, weaponID) != row.UpWeapon.end();
    // Weights that are all 0 raise nothing, where their quotient is not a number.
    if (raised && sum != 0) share += static_cast<float>(row.RewardWeight[i]) / static_cast<float>(sum);
  }
  return share;
}

// The choosers

std::vector<WeaponForgingConfig*> WeaponForgingPanel::LoadChoser(int id, int& index, int& remembered) const {
  std::vector<WeaponForgingConfig*> entries;
  for (WeaponForgingConfig* row : WeaponForgingConfig::_()->Rows()) {
    if (row->BaseForging == id) entries.push_back(row);
  }
  const int before = RememberedChoice(*m_ClassData);
  const auto chosen = std::ranges::find_if(entries, [&](auto* row) { return row->ID == before && IsOpenToday(*row); });
  const auto open = std::ranges::find_if(entries, [](auto* row) { return IsOpenToday(*row); });
  index = chosen != entries.end() ? static_cast<int>(chosen - entries.begin())
          : open != entries.end() ? static_cast<int>(open - entries.begin())
                                  : 0;
  entries.push_back(randomEntry.get());
  if (before == 0) index = static_cast<int>(entries.size()) - 1;
  remembered = entries[index]->ID;
  // With no rate-up open today, the forge takes the random entry: a closed one cannot be chosen, and the server refuses
  // every forge that names one. The first rate-up stays the one remembered, for the days on which it opens.
  if (entries[index] != randomEntry.get() && !IsOpenToday(*entries[index])) {
    index = static_cast<int>(entries.size()) - 1;
  }
  return entries;
}

void WeaponForgingPanel::LoadChoseNormalProData(int id) {
  int index = 0;
  int remembered = 0;
  std::vector<WeaponForgingConfig*> entries = LoadChoser(id, index, remembered);
  const int chosen = entries[index]->ID;
  GridChoseNormalProb->SetData(std::move(entries), index);
  LoadUpProbabilityWeaponForgingData(chosen);
  if (remembered != chosen) Remember(*m_ClassData, remembered);
}

void WeaponForgingPanel::LoadChoseSecretProData(int id) {
  int index = 0;
  int remembered = 0;
  std::vector<WeaponForgingConfig*> entries = LoadChoser(id, index, remembered);
  const int chosen = entries[index]->ID;
  GridChoseSecretProb->SetData(std::move(entries), index);
  LoadSecretUpProbability(chosen);
  if (remembered != chosen) Remember(*m_ClassData, remembered);
}

void WeaponForgingPanel::LoadUpProbabilityWeaponForgingData(int id) {
  ApplyChoice(id, busuiji, ListNormalProbIcon, true);
}

void WeaponForgingPanel::LoadSecretUpProbability(int id) { ApplyChoice(id, busuijiMystique, mystiqueProbList, false); }

// A random forging's rate-up is shown by the classes that it raises, a class forging's by its weapons.
void WeaponForgingPanel::ApplyChoice(int id, Handle<RectTransform> randomMark, Handle<RectTransform> raisedList,
                                     bool byClass) {
  Remember(*m_ClassData, id);
  m_UpProbabilityWeaponForgingData = id == 0 ? nullptr : WeaponForgingConfig::_()->GetData(id);
  const bool raised = m_UpProbabilityWeaponForgingData != nullptr;
  randomMark->GetGameObject()->SetActive(!raised);
  raisedList->GetGameObject()->SetActive(raised);
  if (!raised) return;
  byClass ? ShowRaisedClasses(*m_UpProbabilityWeaponForgingData) : ShowRaisedWeapons(*m_UpProbabilityWeaponForgingData);
}

void WeaponForgingPanel::ShowRaisedClasses(const WeaponForgingConfig& variant) {
  const std::vector<Handle<Transform>> icons = ListNormalProbIcon->Children();
  for (size_t i = 0; i < variant.UpClass.size() && i < icons.size(); ++i) ShowClassIcon(icons[i], variant.UpClass[i]);
}

void WeaponForgingPanel::ShowRaisedWeapons(const WeaponForgingConfig& variant) {
  const std::vector<Handle<Transform>> entries = mystiqueProbList->Children();
  for (const Handle<Transform> entry : entries) entry->GetGameObject()->SetActive(false);
  for (size_t i = 0; i < variant.UpWeapon.size() && i < entries.size(); ++i) {
    ShowRaisedWeapon(entries[i], variant.UpWeapon[i]);
  }
}

void WeaponForgingPanel::OnReplaceProp() {
  // Nothing is chosen while the forge lists no forging.
  if (!m_ClassData) return;
  HideCanves();
  chosenormalProbPanel->GetGameObject()->SetActive(true);
  LoadChoseNormalProData(m_ClassData->ID);
}

void WeaponForgingPanel::OnReplaceMystique() {
  HideCanves();
  secret_chose->GetGameObject()->SetActive(true);
}

void WeaponForgingPanel::OnSelectNormalProbClick(Handle<ChoseNormalProbView> cell) {
  m_DataID = cell->Data() ? cell->Data()->ID : 0;
}

void WeaponForgingPanel::OnSelectSecretProbClick(Handle<ChoseSecretProbView> cell) {
  m_DataID = cell->Data() ? cell->Data()->ID : 0;
}

void WeaponForgingPanel::OnNormalProbOK() {
  LoadUpProbabilityWeaponForgingData(m_DataID);
  OnCloseChosenormalProbPanel();
}

void WeaponForgingPanel::OnNormalProbNo() { OnCloseChosenormalProbPanel(); }

void WeaponForgingPanel::OnSecretProbOK() {
  LoadSecretUpProbability(m_DataID);
  OnCloseMystiquePanel();
}

void WeaponForgingPanel::OnSecretProbNo() { OnCloseMystiquePanel(); }

void WeaponForgingPanel::OnCloseChosenormalProbPanel() {
  ShowCanves();
  chosenormalProbPanel->GetGameObject()->SetActive(false);
}

void WeaponForgingPanel::OnCloseMystiquePanel() {
  ShowCanves();
  secret_chose->GetGameObject()->SetActive(false);
}

bool WeaponForgingPanel::ChoseNormalProbView::RaisesClasses() const { return true; }

bool WeaponForgingPanel::ChoseSecretProbView::RaisesClasses() const { return false; }

void WeaponForgingPanel::ChoseProbView::OnReady() {
  GridItem::OnReady();
  openColor = txtWeek->GetColor();
  selectComponent = selectNormalProb->GetTransform();
  btn->AddClickEvent(Bind(this, &ChoseProbView::Click));
}

void WeaponForgingPanel::ChoseProbView::OnRefresh() {
  const WeaponForgingConfig& row = *data;
  const bool isRandom = RaisesClasses() ? row.UpClass.empty() : row.UpWeapon.empty();
  // A cell is drawn over whatever rate-up it showed before: its days' colour, the closed mark, the share and the
  // entries of an earlier rate-up are put back or cleared, so that the random entry after a closed rate-up does not
  // look closed, and a rate-up shows none of the classes of the one before.
  txtWeek->SetColor(openColor);
  if (isRandom) {
    Random->SetActive(true);
    btn->GetButton()->SetInteractable(true);
    btnObj->SetActive(true);
    noselect->SetActive(false);
    txtWeek->SetText("");
    up->SetText("");
    for (const Handle<Transform> entry : weaponClassList->Children()) entry->GetGameObject()->SetActive(false);
    return;
  }
  Random->SetActive(false);
  std::string days;
  for (const int day : row.Weekday) days += ExtentionNorra::ToI18n(Format("weekDay_{0}", day)) + "/";
  while (!days.empty() && days.back() == '/') days.pop_back();
  txtWeek->SetText(ExtentionNorra::ToI18n("week") + days);
  const bool open = IsOpenToday(row);
  btn->GetButton()->SetInteractable(open);
  btnObj->SetActive(open);
  noselect->SetActive(!open);
  if (!open) txtWeek->SetColor(ColorOf(parentPanel->colorGray));
  ShowRaised(row, open);
  up->SetText(Format(ExtentionNorra::ToI18n("_txt_WeaponForgingPanel_up"),
                     Format("{0:F2}", RaisedShare(row, RaisesClasses()) * 100)));
}

void WeaponForgingPanel::ChoseProbView::ShowRaised(const WeaponForgingConfig& row, bool open) {
  const std::vector<Handle<Transform>> entries = weaponClassList->Children();
  for (const Handle<Transform> entry : entries) entry->GetGameObject()->SetActive(false);
  const std::vector<int>& raised = RaisesClasses() ? row.UpClass : row.UpWeapon;
  for (size_t i = 0; i < raised.size() && i < entries.size(); ++i) {
    Handle<engine::Text> name;
    if (RaisesClasses()) {
      entries[i]->GetGameObject()->SetActive(true);
      ShowClassIcon(entries[i], raised[i]);
      const bool named = raised[i] >= 1 && raised[i] <= 6;
      name = Child(entries[i], "txtName")->GetGameObject()->GetComponent<engine::Text>();
      name->SetText(ExtentionNorra::ToI18n(engine::EnumName(named ? CardClass{raised[i]} : CardClass::Knife)));
    } else {
      ShowRaisedWeapon(entries[i], raised[i]);
      name = Child(entries[i], "txtWeaponName")->GetGameObject()->GetComponent<engine::Text>();
    }
    name->SetColor(open ? openColor : ColorOf(parentPanel->colorGrayWeaponName));
  }
}

// The rates

int WeaponForgingPanel::ProbabilityData::GetOrder() const { return static_cast<int>(RewardWeight) + 1; }

int WeaponForgingPanel::ProbabilityData::CompareTo(const ProbabilityData& other) const {
  return GetOrder() - other.GetOrder();
}

void WeaponForgingPanel::OnProbability() {
  if (!m_ClassData) return;
  HideCanves();
  ProbabilityDetail->GetGameObject()->SetActive(true);
  LaodProbability();
}

void WeaponForgingPanel::LaodProbability() {
  std::vector<WeaponForgingConfig*> groups;
  if (m_UpProbabilityWeaponForgingData) groups.push_back(m_UpProbabilityWeaponForgingData);
  const auto same =
      std::ranges::find_if(m_listClassData, [this](auto* row) { return row->Class == m_ClassData->Class; });
  if (same != m_listClassData.end()) groups.push_back(*same);
  // Each group sizes itself and the list of groups as it fills; the next opening sums afresh.
  listClass->SetData(groups, -1);
  listClassDataHeight = 0;
}

std::vector<WeaponForgingPanel::ProbabilityData> WeaponForgingPanel::Probabilities(
    const WeaponForgingConfig& row) const {
  const WeaponForgingConfig* variant = m_UpProbabilityWeaponForgingData;
  const WeaponForgingConfig& source = variant ? *variant : row;
  const auto sum = static_cast<float>(WeightSum(source));
  std::vector<ProbabilityData> entries;
  for (size_t i = 0; i < source.rewardList.size() && i < source.RewardWeight.size(); ++i) {
    const int weaponID = source.rewardList[i];
    // With a rate-up, its own group holds what it raises, and the other group the rest, each tested by the class of the
    // group's own row: a class forging's group by the weapons raised, a random forging's by the classes.
    if (variant && Raises(*variant, weaponID, row.Class == 0) != (row.BaseForging != 0)) continue;
    // Weights that are all 0 give every weapon 0%, where their quotient is not a number.
    entries.push_back({weaponID, sum == 0 ? 0 : static_cast<float>(source.RewardWeight[i]) / sum * 100});
  }
  SortSafely(entries, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
  return entries;
}

void WeaponForgingPanel::FreshProbability(const WeaponForgingConfig& row, Handle<ListPanel<ProbabilityView>> list) {
  const std::vector<ProbabilityData> entries = Probabilities(row);
  list->SetData(entries, -1);
  const int lines = (static_cast<int>(entries.size()) + kWeaponsPerLine - 1) / kWeaponsPerLine;
  const int height = lines * kLineHeight + kHeaderHeight;
  const Handle<RectTransform> parent = list->GetRectTransform()->Parent().As<RectTransform>();
  for (const Handle<RectTransform> rect : {list->GetRectTransform(), parent}) {
    if (rect) rect->SetSize({rect->Size().x, static_cast<float>(height)});
  }
  listClassDataHeight += height;
  const Handle<RectTransform> groups = listClass->GetRectTransform();
  groups->SetSize({groups->Size().x, static_cast<float>(listClassDataHeight)});
}

void WeaponForgingPanel::OnCloseProb() {
  ShowCanves();
  ProbabilityDetail->GetGameObject()->SetActive(false);
  Vector2 place = listClass->GetRectTransform()->AnchoredPosition();
  place.y = 0;
  listClass->GetRectTransform()->SetAnchoredPosition(place);
}

void WeaponForgingPanel::ProbGroupView::OnData() {
  ListView::OnData();
  if (!HasData()) return;
  const WeaponForgingConfig& row = *data;
  const Handle<WeaponForgingPanel> screen = GetParent<WeaponForgingPanel>();
  const bool variantChosen = screen->m_UpProbabilityWeaponForgingData != nullptr;
  std::string header = row.BaseForging != 0 ? kUpGroup : row.ClassName;
  if (variantChosen && row.Class != 0 && row.BaseForging == 0) header = kOtherGroup;
  txtProbabilityClassName->SetText(ExtentionNorra::ToI18n(header));
  screen->FreshProbability(row, WeaponListItem);
}

void WeaponForgingPanel::ProbabilityView::OnData() {
  ListView::OnData();
  if (!HasData()) return;
  txtProbability->SetText(
      Format("{0} {1}%", ExtentionNorra::ToI18n("_txt_text_5"), Format("{0:F2}", data.RewardWeight)));
  UtilGame::CreateItem(ItemView, data.ItemID, 0);
  const ItemConfig* item = ItemConfig::_()->GetData(data.ItemID);
  templateMember->SetActive(item != nullptr);
  if (item) txtWeaponName->SetText(item->Name());
}

}  // namespace vorda
