/*
 * Feeds the engine's input to ImGui as a series of short frames and converts the last frame's
 * output into engine triangles. ImGui's current context is global, so each method that touches
 * ImGui selects its own first. The engine's y axis points up and ImGui's points down, so positions
 * are flipped on the way in and again on the way out.
 */
#include "sdk/options/ImGuiSurface.h"

#include "engine/platform/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <imgui.h>

#include <algorithm>
#include <bit>
#include <span>
#include <utility>
#include <vector>

namespace Tolva::Sdk {

using Engine::Key;
using Kind = Engine::PointerEvent::Kind;

ImGuiSurface::ImGuiSurface(glm::ivec2 size, const std::filesystem::path& font, float fontPixels)
    : size(size), context(ImGui::CreateContext(), ImGui::DestroyContext) {
    ImGui::SetCurrentContext(context.get());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {static_cast<float>(size.x), static_cast<float>(size.y)};

    static constexpr std::pair<ImGuiKey, Key> KEYS[] = {
        {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Enter, Key::Enter},
        {ImGuiKey_Escape, Key::Escape},       {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
        {ImGuiKey_Home, Key::Home},           {ImGuiKey_End, Key::End}};
    for (const auto& [theirs, ours] : KEYS) {
        // ImGui looks its keys up through this map, which lets Run index `KeysDown` directly with
        // the engine's key values.
        io.KeyMap[theirs] = static_cast<int>(ours);
    }

    io.Fonts->AddFontFromFileTTF(font.c_str(), fontPixels);
    unsigned char* pixels = nullptr;
    glm::ivec2 atlasSize{0};
    io.Fonts->GetTexDataAsRGBA32(&pixels, &atlasSize.x, &atlasSize.y);
    // This is the only texture that Fill ever sets, so `build` can draw text and shapes but no
    // images of its own.
    atlas = std::make_shared<Engine::Texture>(Engine::Bitmap::FromStraightRgba(atlasSize, pixels));
}

void ImGuiSurface::Run(const Engine::Input& input, float seconds, const std::function<void()>& build) {
    // ImGui requires a time step above zero, so a frame of zero length is raised to this. The
    // extra frames use it too, which keeps them from adding noticeable time.
    static constexpr float INSTANT = 1e-4f;
    ImGui::SetCurrentContext(context.get());
    ImGuiIO& io = ImGui::GetIO();
    const auto frame = [&](float length) {
        io.DeltaTime = std::max(length, INSTANT);
        ImGui::NewFrame();
        build();
        ImGui::Render();
    };

    for (const Engine::PointerEvent& event : input.PointerEvents()) {
        io.MousePos = {event.position.x, io.DisplaySize.y - event.position.y};
        if (event.kind == Kind::Cancel) {
            // This is ImGui's value for no pointer at all. The button is then released away from
            // every widget, so a cancelled touch presses nothing.
            io.MousePos = {-FLT_MAX, -FLT_MAX};
        }
        if (event.kind != Kind::Move) {
            frame(INSTANT); // A finger arrives and presses at once; ImGui expects to be hovered first.
            io.MouseDown[0] = event.kind == Kind::Down;
            frame(INSTANT);
        }
    }
    for (const Engine::TypingEvent& event : input.TypingEvents()) {
        io.AddInputCharactersUTF8(event.text.c_str());
        // A key event has no text and runs one frame with the key down and one with it up. A text
        // event runs both with the key up, as its characters are already queued.
        for (const bool isDown : {event.text.empty(), false}) {
            io.KeysDown[static_cast<int>(event.key)] = isDown;
            frame(INSTANT);
        }
    }
    // Set just before the last frame, since ImGui clears the wheel once a frame has used it. A tap
    // with a press and a release makes five frames: two for each, and this one.
    io.MouseWheel = input.Wheel().y;
    frame(seconds);
}

bool ImGuiSurface::WantsTyping() const {
    ImGui::SetCurrentContext(context.get());
    return ImGui::GetIO().WantTextInput;
}

void ImGuiSurface::Fill(Engine::DrawList& list) const {
    ImGui::SetCurrentContext(context.get());
    const ImDrawData* data = ImGui::GetDrawData();
    // There is no draw data until Run has rendered a frame.
    if (data == nullptr) {
        return;
    }
    const float height = data->DisplaySize.y;
    list.SetTexture(atlas);
    std::vector<Engine::DrawVertex> vertices;
    for (const ImDrawList* source : std::span(data->CmdLists, data->CmdListsCount)) {
        // Each list's indices count from its own first vertex, so vertices of different lists must
        // not be mixed.
        vertices.clear();
        for (const ImDrawVert& vertex : source->VtxBuffer) {
            vertices.push_back({{vertex.pos.x, height - vertex.pos.y, 0.0f},
                                {vertex.uv.x, vertex.uv.y},
                                std::bit_cast<Engine::Color32>(vertex.col)});
        }
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // The flip swaps top and bottom: at a height of 1000, a clip from 100 to 300 becomes
            // 700 to 900, so the lower bound comes from `w`.
            list.SetClip(Engine::Box2{{clip.x, height - clip.w}, {clip.z, height - clip.y}});
            list.AddTriangles(vertices, {source->IdxBuffer.Data + command.IdxOffset, command.ElemCount});
        }
    }
}

} // namespace Tolva::Sdk
