#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle/archive.h"
#include "engine/object/asset.h"
#include "engine/object/reflection.h"

namespace engine {

class Template;

/// An opened bundle file. It makes each of its assets when that is first asked for, and owns it from then on.
///
/// An asset's references to other assets are looked up in its own bundle, then in the other open ones, then in the
/// built-in resources. Keeping a bundle's dependencies open is the business of whoever opens it.
class Bundle : public Object {
 public:
  /// Null, with a logged error, when the file is missing or damaged.
  static Owned<Bundle> Open(const std::string& file);

  /// The asset at that path in any open bundle, or else in the built-in resources.
  static Handle<Object> FindInAll(std::string_view path, const Class& wanted);
  /// The template of a scene, from "scenes/" and its name.
  /// Where a scene lies among the assets.
  static constexpr char kScenesFolder[] = "scenes/";
  static Handle<Template> FindScene(std::string_view sceneName);
  /// How many bundles are open.
  static int OpenCount();

  /// Takes the entries of a bundle file. An unlisted bundle serves only those who ask it directly.
  explicit Bundle(std::vector<ArchiveEntry> entries, bool listed = true);
  ~Bundle() override;

  /// The asset whose path ends in `name`, in any letter case. For a game object or a component, that of the template's
  /// root. Null when there is none of that class; an asset that cannot be made is also a logged error.
  Handle<Object> Load(std::string_view name, const Class& wanted);

  template <class T>
  Handle<T> Load(std::string_view name) {
    return Load(name, ClassOf<T>()).template As<T>();
  }

  bool Contains(std::string_view name) const;
  /// The paths of its assets, in the order of their names.
  std::vector<std::string> AssetPaths() const;

  /// As Load, but by the whole path.
  Handle<Object> LoadPath(std::string_view path, const Class& wanted);

  /// Destroys every asset loaded from the bundle and leaves it empty. Letting go of the bundle does the same, but only
  /// at the end of the frame.
  void Unload();

 private:
  struct Slot {
    std::string path;
    std::string type;
    /// Given up when the asset is made, so a broken asset is reported once and a circular one does not recurse.
    std::unique_ptr<ArchiveEntry> entry;
    Owned<Asset> asset;
  };

  /// An empty `path` accepts any.
  Handle<Object> Find(std::string_view name, std::string_view path, const Class& wanted);
  Handle<Asset> Make(Slot& slot);

  /// By the lower-case name of the asset, found by a view of it.
  std::multimap<std::string, Slot, std::less<>> slots;
  bool listed;
};

}  // namespace engine
