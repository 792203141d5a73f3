#pragma once

#include <cstdint>

namespace hv {

/// The part of a list node that does not depend on the record it carries.
struct TElem {
    TElem* next = nullptr;
    TElem* previous = nullptr;

    // The node's place in the position tree, while the list has one.
    TElem* parent = nullptr;
    TElem* left = nullptr;
    TElem* right = nullptr;
    int treeSize = 1;
    std::uint32_t priority = 0;

    /// The key under which the node stands in the key index, while the list has one.
    std::int64_t key = 0;
};

/// A doubly linked chain of nodes, which it does not own, that also finds a position in logarithmic time.
///
/// For that the same nodes form a balanced tree (a treap) in chain order. The tree is built when a position
/// is first asked for, so a list that is only appended to and walked never pays for it.
class ListLinks {
public:
    TElem* First() const { return first_; }
    TElem* Last() const { return last_; }
    int Count() const { return count_; }

    /// Links `node` in front of `position`, or at the end if that is null.
    void Link(TElem* node, TElem* position);
    void Unlink(TElem* node);

    /// The node at a position counted from 0; null if there is none.
    TElem* At(int index) const;
    int IndexOf(const TElem* node) const;

    /// The first node that passes `test`, or null. All nodes after one that passes must pass too.
    template <class Test>
    TElem* FirstPassing(Test test) const {
        TElem* found = nullptr;
        for (TElem* node = Root(); node != nullptr;) {
            if (test(node)) found = node;
            node = found == node ? node->left : node->right;
        }
        return found;
    }

private:
    TElem* Root() const;
    void AddToTree(TElem* node, TElem* before, TElem* after) const;
    void RemoveFromTree(TElem* node);
    void RotateUp(TElem* node) const;
    TElem*& LinkTo(const TElem* node) const;

    TElem* first_ = nullptr;
    TElem* last_ = nullptr;
    int count_ = 0;
    mutable TElem* root_ = nullptr;
    mutable std::uint32_t random_ = 1;
};

}  // namespace hv
