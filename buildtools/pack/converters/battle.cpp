#include <map>
#include <set>

#include "pack/converter.h"

namespace pack {
namespace {

using engine::Data;

/// Battle content that is named by GUID, each file an asset of the class that "type" names, like those of data/. The
/// asset is "festra/<path>". The database by which the battle finds characters, modifiers and the global
/// configuration is made from their "entityID"s.
class BattleConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    Node fields = source.ReadYaml();
    const std::string type = fields["type"].AsString();
    fields.Take("type");
    const std::string path = "festra/" + source.path;
    if (const auto list = ListOf(type)) Enter(*list, fields, path, source);
    output.AddAsset(path, type, std::move(fields));
  }

  void Finish(Output& output) override {
    if (lists.empty()) return;
    Data::Map db;
    db.emplace_back("characterFolderPaths", Data::List(folders.begin(), folders.end()));
    for (auto& [name, entries] : lists) db.emplace_back(name, std::move(entries));
    output.AddAsset("festra/global/refdb/assetdb", "AssetInfoData", Node(Data(std::move(db)), where));
  }

  /// The list of the database that an asset of this class belongs to, if any.
  static std::optional<std::string> ListOf(const std::string& type) {
    if (type == "CharacterConfig") return "characterList";
    if (type == "Modifier") return "sceneModifierList";
    if (type == "GlobalConfig") return "globalConfigList";
    return std::nullopt;
  }

  void Enter(const std::string& list, const Node& fields, const std::string& path, const Source& source) {
    where = source.Where();
    std::string guid;
    if (list != "globalConfigList") {
      // A modifier spells its identity in lower case.
      const Node& id = fields[list == "sceneModifierList" ? "entityid" : "entityID"];
      guid = id.AsString();
      if (const auto [other, isNew] = guids.try_emplace(guid, source.file); !isNew) {
        throw PackError(id.Where(), "the GUID {} is also that of {}", guid, other->second);
      }
    }
    if (list == "characterList") folders.insert("battle/" + source.path.substr(0, source.path.rfind('/') + 1));
    lists[list].emplace_back(Data::Map{
        {"GUID", guid}, {"assetPath", "battle/" + source.path + source.extension}, {"assetBundlePath", path}});
  }

  std::map<std::string, Data::List> lists;
  std::set<std::string> folders;
  std::map<std::string, std::string> guids;
  Location where;
};

const Registration<BattleConverter> kBattle("battle", {".yaml"});

}  // namespace
}  // namespace pack
