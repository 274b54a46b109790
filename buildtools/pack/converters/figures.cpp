// Figures: skeletons with their atlases, templates, clips and still pictures. See docs/animation.md.
#include <algorithm>

#include "engine/bundle/asset_path.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "engine/skeleton/skeleton.h"
#include "pack/converter.h"
#include "pack/figures/figure_atlas.h"
#include "pack/figures/rig.h"
#include "pack/svg.h"

namespace pack {
namespace {

using namespace engine;

/// Still pictures are rasterised this much finer than the reference screen.
constexpr float kPictureDensity = 2;

Vector2 ReadPair(const Node& pair) {
  if (pair.AsList().size() != 2) throw PackError(pair.Where(), "expected two numbers");
  return {pair.AsList()[0].AsFloat(), pair.AsList()[1].AsFloat()};
}

/// One character on one rig.
class Figure {
 public:
  /// The key of `overrides` names the rig.
  Figure(const Source& source, const Node& overrides)
      : name(AssetPath::Name(source.path)),
        where(overrides.Where()),
        rig(ReadRig(source, overrides)),
        path(Named(rig["path"].AsString())),
        art(ReadArt(source)),
        animations(ExpandAnimations(rig.Get("animations"))),
        outfittings(ExpandSkins(rig, animations)) {}

  void Pack(Output& output) const {
    Data packed = Data::Map{{"scale", rig["scale"].ToData()},
                            {"bones", rig["bones"].ToData()},
                            {"slots", rig["slots"].ToData()},
                            {"animations", animations}};
    const auto data = std::make_shared<SkeletonData>(packed);
    for (const auto& entry : animations.AsMap()) {
      // Loading the on-demand ones too shows their faults now.
      const AnimationPtr animation = data->GetAnimation(entry.first);
      if (rig.Get("clips", false).AsBool()) PackClip(*animation, output);
    }

    packed.Set("skins", PackAtlas(output));
    output.AddAsset(where, {path, "SkeletonDataAsset", Data::Map{{"atlas", path}}, Json::WriteBinary(packed)});
    if (const Node* fields = rig.Find("template")) PackTemplate(*fields, output);
    if (const Node* pictures = rig.Find("pictures")) {
      for (const Node& picture : pictures->AsMap()) PackPicture(picture, Skeleton(data), output);
    }
  }

 private:
  static std::string RigFile(const Source& source, const std::string& fileName) {
    return fmt::format("{}/{}/rigs/{}", source.root, source.folder, fileName);
  }

  static Node ReadRig(const Source& source, const Node& overrides) {
    const std::string file = RigFile(source, overrides.Key() + ".yaml");
    Node rig = Node::ParseYaml(File::ReadAllText(file), file);
    rig.Merge(overrides);
    rig.AllowOnly({"path", "template", "clips", "art", "scale", "density", "line", "pictures", "bones", "slots",
                   "skins", "animations"});
    for (const Node& bone : rig["bones"].AsMap()) bone.AllowOnly({"parent", "at", "rotation", "scale"});
    return rig;
  }

  /// The rig's sheets, and over them the one that lies beside the figure's file.
  ArtSheet ReadArt(const Source& source) const {
    ArtSheet sheet(rig["line"].AsFloat());
    const auto add = [&](const std::string& file) { Blame({file}, [&] { sheet.Add(File::ReadAllText(file)); }); };
    for (const Node& shared : rig["art"].AsList()) add(RigFile(source, shared.AsString() + ".svg"));
    add(fmt::format("{}/{}/{}.svg", source.root, source.folder, source.path));
    return sheet;
  }

  std::string Named(const std::string& pattern) const { return fmt::format(fmt::runtime(pattern), name); }

  /// Returns the skins, which point into the atlas.
  Data PackAtlas(Output& output) const {
    std::set<std::string> parts;
    for (const Outfitting& entry : outfittings) {
      if (!entry.part.empty()) parts.insert(entry.part);
    }
    const FigureAtlas atlas(art, parts, rig["density"].AsFloat());
    output.AddAsset(where, {.path = path, .type = "Texture", .payload = atlas.png});

    Data skins;
    if (const Node* declared = rig.Find("skins")) {
      for (const Node& skin : declared->AsMap()) {
        if (!skin.IsNull()) skins.Edit(skin.Key());
      }
    }
    for (const Outfitting& entry : outfittings) {
      skins.Edit(entry.skin).Edit(entry.slot).Set(entry.attachment, atlas.Attachment(entry.part, entry.scale));
    }
    return skins;
  }

  void PackClip(const Animation& animation, Output& output) const {
    output.AddAsset(where, {.path = fmt::format("{}/clips/{}", AssetPath::Folder(path), animation.name),
                            .type = "AnimationClip",
                            .fields = Data::Map{{"length", animation.duration}},
                            .sharesFolderBundle = true});
  }

  void PackTemplate(const Node& fields, Output& output) const {
    Data root = Data::Map{{"name", name}};
    Data& component = root.Edit("components").Edit("SkeletonAnimation") = fields.ToData();
    component.Set("skeletonDataAsset", path);
    output.AddAsset(path, "Template", Node(root, fields.Where()));
  }

  /// A sprite of the backdrop, when it names one, and, when it names a bone to look at, of the figure in its set-up
  /// pose. Without a backdrop the picture is clear around the figure.
  void PackPicture(const Node& picture, const Skeleton& skeleton, Output& output) const {
    picture.AllowOnly({"size", "zoom", "backdrop", "bone", "at"});
    const Vector2 size = ReadPair(picture["size"]);
    const float zoom = picture.Get("zoom", 1).AsFloat();
    const glm::mat3 view = Placement(size * kPictureDensity / 2.0f, Vector2(zoom * kPictureDensity));

    std::string body;
    if (const Node* backdrop = picture.Find("backdrop")) body = art.Use(backdrop->AsString(), view);
    if (const Node* bone = picture.Find("bone")) {
      const SkeletonData& data = skeleton.GetData();
      const Vector2 middle = skeleton.Bones()[data.GetBoneIndex(bone->AsString())].WorldPosition() / data.Scale() +
                             ReadPair(picture.Get("at", Data::List{0, 0}));
      body += DrawSetupPose(skeleton, view * Placement({-middle.x, middle.y}, {1, -1}));
    }

    const std::string spritePath = Named(picture.Key());
    const Bytes png = RasteriseSvg(art.Document(size * kPictureDensity, body));
    output.AddAsset(where, {.path = spritePath, .type = "Texture", .payload = png});
    output.AddAsset(where,
                    {spritePath, "Sprite", Data::Map{{"texture", spritePath}, {"size", Data::List{size.x, size.y}}}});
  }

  /// `view` maps the skeleton's space, in units of the art, to the picture.
  std::string DrawSetupPose(const Skeleton& skeleton, const glm::mat3& view) const {
    std::string markup;
    for (const SlotData& slot : skeleton.GetData().Slots()) {
      const auto shown = std::ranges::find_if(outfittings, [&](const Outfitting& entry) {
        return entry.skin == SkeletonData::kDefaultSkin && entry.slot == slot.name &&
               entry.attachment == slot.attachmentName;
      });
      if (shown == outfittings.end() || shown->part.empty()) continue;

      const Bone& bone = skeleton.Bones()[slot.boneIndex];
      glm::mat3 place(bone.worldAxes);
      place[2] = {bone.WorldPosition() / skeleton.GetData().Scale(), 1};
      markup += art.Use(shown->part, view * place * Placement({0, 0}, {shown->scale, -shown->scale}));
    }
    return markup;
  }

  std::string name;
  Location where;
  Node rig;
  std::string path;
  ArtSheet art;
  Data animations;
  std::vector<Outfitting> outfittings;
};

class FigureConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    // Art and rigs are read on behalf of the figures that use them.
    if (source.extension != ".yaml" || source.path.starts_with("rigs/")) return;
    const Node rigs = source.ReadYaml();
    for (const Node& overrides : rigs.AsMap()) {
      Blame(overrides.Where(), [&] { Figure(source, overrides).Pack(output); });
    }
  }
};

const Registration<FigureConverter> kFigures("figures", {".yaml", ".svg"});

}  // namespace
}  // namespace pack
