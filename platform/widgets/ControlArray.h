#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QObject>
#include <QPointer>
#include <QString>

#include "platform/core/Failures.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/PlayerEvents.h"

// A control array of the original framework: controls of one kind told apart by a
// 64-bit index, members may be sparse, each named "Name(i)", and one handler per event
// that receives the member's index.
//
//     platform::ControlArray<QPushButton> buttons_{"EreignisButton"};
//     buttons_.onEach(&QPushButton::clicked, [this](int64_t i) { EreignisButton_Action(i); });
//     auto& ok = buttons_.add(0, new QPushButton(this));   // named "EreignisButton(0)"
//
// Handlers bound with onEach() reach the members added before and after the binding.
// The window owns the controls (they are its children); the array only finds them.
namespace platform {

template <typename T>
class ControlArray {
  public:
    explicit ControlArray(std::string name) : name_(std::move(name)) {}
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const std::string& name() const { return name_; }

    // Registers a new member under the index, names it and binds the handlers.
    T& add(int64_t index, T* control) {
        if (!control)
            throw NilObjectException(name_ + ": no control for index " + std::to_string(index));
        if (find(index))
            throw std::logic_error(name_ + "(" + std::to_string(index) + ") exists already");
        if (members_.count(index))  // a deleted member's place is taken anew
            order_.erase(std::find(order_.begin(), order_.end(), index));
        control->setObjectName(memberName(name_, index));
        members_[index] = control;
        order_.push_back(index);
        for (const auto& bind : binders_) bind(*control, index);
        return *control;
    }

    // The member, or nullptr when there is none (or it was deleted).
    T* find(int64_t index) const {
        const auto it = members_.find(index);
        return it == members_.end() ? nullptr : it->second.data();
    }

    // The member; a missing one raises NilObjectException, as the framework did.
    T& operator()(int64_t index) const { return at(index); }
    T& at(int64_t index) const {
        if (T* member = find(index)) return *member;
        throw NilObjectException(memberName(name_, index).toStdString() + " does not exist");
    }

    bool contains(int64_t index) const { return find(index) != nullptr; }

    // The indices of the living members, in the order they were added.
    std::vector<int64_t> indices() const {
        std::vector<int64_t> living;
        for (int64_t index : order_)
            if (find(index)) living.push_back(index);
        return living;
    }

    // The index of a member, or -1 when the control is no member.
    int64_t indexOf(const QObject* control) const {
        for (const auto& [index, member] : members_)
            if (member && member.data() == control) return index;
        return -1;
    }

    // Connects the signal of every member, present and future, to one handler that
    // receives the member's index. The signal's own arguments are dropped; the
    // handler runs inside platform::guarded().
    template <typename Signal>
    void onEach(Signal signal, std::function<void(int64_t)> handler) {
        bindEach([signal, handler](T& member, int64_t index) {
            onEvent(&member, signal, [handler, index] { handler(index); });
        });
    }

    // The options of a group: the handler receives the index of the member that the
    // player made the chosen one (platform::onPlayerChoice), present and future.
    void onEachChoice(std::function<void(int64_t)> handler) {
        bindEach([handler](T& member, int64_t index) {
            onPlayerChoice(&member, [handler, index] { handler(index); });
        });
    }

    // Runs bind for every member, present and future (for helpers such as
    // platform::onPlayerValueChange that need more than one signal).
    void bindEach(std::function<void(T&, int64_t)> bind) {
        for (int64_t index : order_)
            if (T* member = find(index)) bind(*member, index);
        binders_.push_back(std::move(bind));
    }

  private:
    std::string name_;
    std::map<int64_t, QPointer<T>> members_;
    std::vector<int64_t> order_;
    std::vector<std::function<void(T&, int64_t)>> binders_;
};

}  // namespace platform
