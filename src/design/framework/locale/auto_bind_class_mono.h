#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "design/framework/serializable_dictionary.h"
#include "engine/object/marks.h"
#include "engine/scene/game_object.h"

namespace engine {
class Text;
}

namespace vorda {

/// Marks the label on its object with the key of its text.
class LoadTextValue : public Component {
 public:
  std::string TextKey;
};

/// Labels by entry key: a localisation key, optionally followed by "@" and a suffix that keeps apart labels which share
/// that key.
class AutoBindClassText : public SerializableDictionary<std::string, Handle<engine::Text>> {};
/// The same for rich labels, which one text component draws here as well.
using AutoBindClassTextMeshProUGUI = AutoBindClassText;

/// The labels of a view that have localised texts, and the tools that find them.
class AutoBindTypeMono : public Component {
 public:
  /// These two do nothing of their own: an authoring script gives them a body by hot-fix.
  void RefreshBindInfo(std::string_view viewClass, Handle<GameObject> obj);
  void ExportLanguage(std::string_view viewClass, Handle<GameObject> obj);

  /// Marks every label below `obj` that shows Chinese with a key: the one that has this text in the interface sheet, or
  /// else a new one, which is noted in `GetTxtNameHashSet`.
  void ExportLanguageNoType(std::string_view fullName, Handle<GameObject> obj);

  /// Plain labels and rich ones. One component draws both, so they differ only in the order in which they are applied.
  AutoBindClassText classListText;
  AutoBindClassTextMeshProUGUI classListTextMeshProUGU;

 private:
  /// `txtName`, or the variant of it that `txtReName` names, unless another text has it: then a further variant.
  std::string ResetName(const std::string& txtName, const std::string& txtText, const std::string& txtReName);
  /// The objects of the labels below `t`, each before those below it.
  static void AddName(Handle<Transform> t, std::vector<Handle<GameObject>>& nameLs);
  /// The marked labels below `t`, for an authoring script that stores them with the view.
  static void AddName(Handle<Transform> t, AutoBindClassText& classListText,
                      AutoBindClassTextMeshProUGUI& classListTextMeshProUGU);
};

/// Localises the labels of its view when it is created. A label whose key has no text keeps its authored one.
///
/// Templates need not name it: the packer adds it to the root of each one that has a label whose text is a "_txt_" key.
class AutoBindClassMono : public AutoBindTypeMono {
 public:
  void RefreshBindInfo();
  void RefreshApplyPrefab(Handle<GameObject> go);

  /// The authoring export of a view, through the view's class if there is one of the object's name.
  void GetUIText(Handle<GameObject> currentObj);

  /// The class of the view, for the export's messages.
  std::string fullName;

 private:
  /// Enters the labels that are marked with a `LoadTextValue`, unless that has been done.
  void OnAfterLoad() override;
  void OnCreate() override;
};

namespace ExtentionNorra {

/// Shows the text of `key`, or with an empty key that of the label's object name. An absent label is ignored.
NOT_FOR_SCRIPTS void _I18n(Handle<engine::Text> txt, std::string_view key = {});

}  // namespace ExtentionNorra
}  // namespace vorda
