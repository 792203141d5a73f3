/*
 * Keeps a chain of nodes and, once a position has been asked for, a treap over the same nodes.
 * Reading the tree from left to right gives the chain, and no parent has a lower priority than its
 * child. Subtree sizes turn a path through the tree into a position. Link and Unlink change the
 * chain first and then the tree, if there is one.
 */
#include "core/lists/list_links.h"

namespace hv {
namespace {

int SizeOf(const TElem* tree) {
    return tree ? tree->treeSize : 0;
}

void Recount(TElem* node) {
    node->treeSize = SizeOf(node->left) + 1 + SizeOf(node->right);
}

void GrowAncestors(const TElem* node, int by) {
    for (TElem* ancestor = node->parent; ancestor != nullptr; ancestor = ancestor->parent)
        ancestor->treeSize += by;
}

/// Xorshift: the tree's balance needs no better randomness, and its shape is the same in every run.
std::uint32_t NextRandom(std::uint32_t& state) {
    // A state of 0 would stay 0 for good, so the seed must not be 0.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

}  // namespace

void ListLinks::Link(TElem* node, TElem* position) {
    node->next = position;
    node->previous = position ? position->previous : last_;
    (node->previous ? node->previous->next : first_) = node;
    (node->next ? node->next->previous : last_) = node;
    ++count_;
    if (root_ != nullptr) AddToTree(node, node->previous, node->next);
}

void ListLinks::Unlink(TElem* node) {
    (node->previous ? node->previous->next : first_) = node->next;
    (node->next ? node->next->previous : last_) = node->previous;
    --count_;
    if (root_ != nullptr) RemoveFromTree(node);
}

TElem* ListLinks::At(int index) const {
    if (index < 0 || index >= count_) return nullptr;
    TElem* node = Root();
    while (index != SizeOf(node->left)) {
        if (index < SizeOf(node->left)) {
            node = node->left;
        } else {
            // Skips the left subtree and the node itself: with 3 nodes on the left, index 5
            // becomes index 1 on the right.
            index -= SizeOf(node->left) + 1;
            node = node->right;
        }
    }
    return node;
}

int ListLinks::IndexOf(const TElem* node) const {
    // Root comes first because it may have to build the tree whose sizes are read next. The node
    // must be in this list, or the climb would not end at the root.
    const TElem* root = Root();
    int index = SizeOf(node->left);
    // Each step up from a right child adds the parent and its left subtree: 2 nodes on the left,
    // below a root with 3 on its left, give 2 + 3 + 1 = 6.
    for (; node != root; node = node->parent)
        if (node == node->parent->right) index += SizeOf(node->parent->left) + 1;
    return index;
}

TElem* ListLinks::Root() const {
    // Appends the nodes in chain order. The following node is not in the tree yet, so it is not
    // passed as a neighbour.
    if (root_ == nullptr)
        for (TElem* node = first_; node != nullptr; node = node->next)
            AddToTree(node, node->previous, nullptr);
    return root_;
}

void ListLinks::AddToTree(TElem* node, TElem* before, TElem* after) const {
    // Of two neighbours in the tree, one has no child on the side that faces the other.
    if (before != nullptr && before->right == nullptr) {
        node->parent = before;
        before->right = node;
    } else if (after != nullptr) {
        node->parent = after;
        after->left = node;
    } else {
        root_ = node;
    }
    // The sizes must be right before the rotations, which recount only the two nodes they turn.
    GrowAncestors(node, 1);

    node->priority = NextRandom(random_);
    while (node->parent != nullptr && node->priority > node->parent->priority) RotateUp(node);
}

void ListLinks::RemoveFromTree(TElem* node) {
    // Raising the child of higher priority keeps the heap order among the nodes that stay. With
    // one child at most, the node can then be replaced by it.
    while (node->left != nullptr && node->right != nullptr)
        RotateUp(node->left->priority > node->right->priority ? node->left : node->right);

    TElem* child = node->left ? node->left : node->right;
    LinkTo(node) = child;
    if (child != nullptr) child->parent = node->parent;
    GrowAncestors(node, -1);
}

void ListLinks::RotateUp(TElem* node) const {
    TElem* parent = node->parent;
    const bool isLeft = node == parent->left;
    TElem*& inner = isLeft ? node->right : node->left;

    // Must run before the parent pointers change, since LinkTo finds the slot through them.
    LinkTo(parent) = node;
    node->parent = parent->parent;
    (isLeft ? parent->left : parent->right) = inner;
    if (inner != nullptr) inner->parent = parent;
    inner = parent;
    parent->parent = node;

    // The old parent is now the lower of the two, so its size has to be counted first.
    Recount(parent);
    Recount(node);
}

TElem*& ListLinks::LinkTo(const TElem* node) const {
    if (node->parent == nullptr) return root_;
    return node == node->parent->left ? node->parent->left : node->parent->right;
}

}  // namespace hv
