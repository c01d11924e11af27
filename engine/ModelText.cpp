/*
 * Holds ModelText's slow paths: the heap spill, wide or negative numbers, and writing into the
 * model.
 */
#include "engine/ModelText.h"

#include "platform/core/Numbers.h"

ModelText& ModelText::spill(std::string_view piece) {
    if (!spilled_) {
        // The first spill copies the stack text so far, keeping the text whole.
        spill_.assign(chars_, size_);
        spilled_ = true;
    }
    spill_ += piece;
    return *this;
}

ModelText& ModelText::number(int64_t value) {
    return *this << platform::IntText(value).view();
}

void ModelText::writeTo(std::string& shown) const {
    writeModelText(shown, view());
}
