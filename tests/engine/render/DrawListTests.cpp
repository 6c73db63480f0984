/*
 * Checks that a draw list gives up its shared resources when it is cleared or loses its last
 * layer. A helper fills a layer and returns only weak pointers to what it put in, which then tell
 * whether anything still owns those objects.
 */
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tolva::Tests {
namespace {

using namespace Engine;

/// A layer that holds a picture, a texture and a material, and a layer of its own: what a fading group leaves.
struct Holdings {
    std::weak_ptr<RenderTexture> picture;
    std::weak_ptr<Texture> texture;
    std::weak_ptr<Material> material;
    std::weak_ptr<RenderTexture> innerPicture;

    // The inner picture belongs to a layer within the layer, so it expires only if the release
    // reaches that far down.
    bool AreAllReleased() const {
        return picture.expired() && texture.expired() && material.expired() && innerPicture.expired();
    }
};

Holdings FillALayer(DrawList& list) {
    DrawList::Layer& layer = list.AddLayer();
    const auto picture = std::make_shared<RenderTexture>(glm::ivec2(4));
    const auto texture = std::make_shared<Texture>(Bitmap({2, 2}));
    const auto material = std::make_shared<Material>();
    const auto innerPicture = std::make_shared<RenderTexture>(glm::ivec2(2));
    layer.picture = picture;
    layer.content.SetTexture(texture);
    layer.content.SetMaterial(material);
    layer.content.AddRect({{0, 0}, {4, 4}}, {1, 1, 1});
    layer.content.AddLayer().picture = innerPicture;
    // The shared pointers above end with this function, which leaves the list as the only owner.
    return {picture, texture, material, innerPicture};
}

TEST(DrawLists, LetGoOfAllThatALayerHeldWhenItIsClearedOrDropped) {
    DrawList list;
    const Holdings cleared = FillALayer(list);
    list.Clear();
    EXPECT_TRUE(cleared.AreAllReleased()) << "after Clear";
    EXPECT_TRUE(list.Layers().empty());

    // Fills the same list again, so a list that was cleared also has to take new layers and
    // release them.
    const Holdings dropped = FillALayer(list);
    list.DropLastLayer();
    EXPECT_TRUE(dropped.AreAllReleased()) << "after DropLastLayer";
    EXPECT_TRUE(list.Layers().empty());
    EXPECT_THROW(list.DropLastLayer(), std::logic_error);
}

} // namespace
} // namespace Tolva::Tests
