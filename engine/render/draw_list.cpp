/*
 * Flattens a node tree into the list of textured quads to paint, back to front. visit walks the
 * tree, multiplying transforms and opacity downwards, and adds an item for each sprite, progress
 * bar or particle that shows. buildDrawList then sorts by globalZ, with the walk order deciding
 * ties. Items hold bare texture pointers, so the textures must outlive the list.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/particle.h"
#include "engine/core/progress.h"
#include "engine/core/sprite.h"

namespace engine {

namespace {

struct Pending {
    float globalZ;
    DrawItem item;
};

void addParticles(const ParticleSystem& ps, const Affine& world, uint8_t opacity, std::vector<Pending>& out) {
    if (ps.texture().empty() || ps.particles().empty() || !Engine::exists()) return;
    auto tex = Engine::current().textures().get(ps.texture());
    if (!tex) return;
    const float w = float(tex->width), h = float(tex->height);
    for (const auto& p : ps.particles()) {
        // The product is truncated: 128 * 128 / 255 gives 64. A particle that comes out at 0 is
        // dropped.
        const uint8_t a = uint8_t(unsigned(p.color.a) * opacity / 255);
        if (a == 0 || p.size <= 0) continue;
        DrawItem d;
        d.texture = tex.get();
        // Scales the longer side to p.size and keeps the proportions: a 64 x 32 texture with size
        // 16 gives k = 0.25, a quad of 16 x 8.
        const float k = p.size / std::max(w, h);
        // Applied from right to left: the quad is centred on the origin first, so that it scales
        // and turns about its middle, and is then moved to the particle's place.
        d.transform = world * Affine::translation(p.pos) * Affine::rotationClockwise(p.rotation) * Affine::scaling(k, k) *
                      Affine::translation({-w / 2, -h / 2});
        d.size = {w, h};
        d.source = {0, 0, w, h};
        d.color = {p.color.r, p.color.g, p.color.b, a};
        out.push_back({ps.globalZ(), d});
    }
}

void visit(Node* n, const Affine& parentWorld, uint8_t parentOpacity, std::vector<Pending>& out) {
    // Leaves out the whole subtree, not just this node.
    if (!n->visible()) return;
    const Affine world = parentWorld * n->nodeToParent();
    const uint8_t opacity = uint8_t(unsigned(parentOpacity) * n->opacity() / 255);
    const auto& kids = n->children();
    size_t i = 0;
    // Children with negative localZ are painted behind their parent. The loop stops at the first
    // other child, so it relies on children() being ordered by localZ.
    for (; i < kids.size() && kids[i]->localZ() < 0; ++i) visit(kids[i].get(), world, opacity, out);
    if (opacity > 0) {
        if (auto* s = dynamic_cast<Sprite*>(n); s && s->texture()) {
            const Texture* t = s->texture();
            DrawItem d;
            d.texture = t;
            d.transform = world;
            d.size = s->contentSize();
            d.source = {0, 0, float(t->width), float(t->height)};
            d.color = {s->color().r, s->color().g, s->color().b, opacity};
            d.flipX = s->flippedX();
            out.push_back({n->globalZ(), d});
        } else if (auto* bar = dynamic_cast<ProgressTimer*>(n); bar && bar->sprite() && bar->sprite()->texture()) {
            // An empty visible rectangle adds no item; otherwise the quad starts at the
            // rectangle's own origin inside the bar.
            const Rect shown = bar->visibleRect();
            if (shown.size.width > 0 && shown.size.height > 0) {
                DrawItem d;
                d.texture = bar->sprite()->texture();
                d.transform = world * Affine::translation(shown.origin);
                d.size = shown.size;
                d.source = bar->visibleSourceRect();
                d.color = {bar->color().r, bar->color().g, bar->color().b, opacity};
                d.flipX = bar->sprite()->flippedX();
                out.push_back({n->globalZ(), d});
            }
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(n)) {
            addParticles(*ps, world, opacity, out);
        }
    }
    for (; i < kids.size(); ++i) visit(kids[i].get(), world, opacity, out);
}

}  // namespace

std::vector<DrawItem> buildDrawList(Node* root) {
    std::vector<Pending> pending;
    // Starting from the parent's world transform puts a subtree where it belongs, but the opacity
    // and visibility of nodes above root are not applied.
    if (root) visit(root, root->parent() ? root->parent()->nodeToWorld() : Affine::identity(), 255, pending);
    // The sort must be stable: with A, B, C at globalZ 0, 1, 0 the result is A, C, B, and A stays
    // behind C.
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) { return a.globalZ < b.globalZ; });
    std::vector<DrawItem> items;
    items.reserve(pending.size());
    for (auto& p : pending) items.push_back(p.item);
    return items;
}

}  // namespace engine
