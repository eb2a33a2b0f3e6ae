#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

/// The life of one window in the rules: not created, shown or hidden.
///
/// A window is created in its design state by the first show (which starts
/// the timers that its design has on), hidden and shown again with its values
/// kept, and destroyed by an unload (its timers stop), after which the next
/// show creates it afresh. The view follows: a new generation means a new
/// widget.
class FormSlotBase {
public:
    explicit FormSlotBase(int id) : id_(id) {}
    virtual ~FormSlotBase() = default;
    FormSlotBase(const FormSlotBase&) = delete;
    FormSlotBase& operator=(const FormSlotBase&) = delete;

    int id() const { return id_; }
    virtual bool exists() const = 0;
    bool shown() const { return exists() && shown_; }

    /// Counts creations, so the view can tell a window created afresh.
    unsigned generation() const { return generation_; }

    /// A window made unusable takes no input although it exists.
    bool usable() const { return usable_; }
    void setUsable(bool usable) { usable_ = usable; }

    /// HideForm: its values and running timers stay.
    void hide() { shown_ = false; }

    /// UnloadForm: destroys the window; its timers stop.
    virtual void unload() = 0;

    /// ShowForm, for callers that know the window only by its number.
    virtual void showWindow() = 0;

protected:
    int id_;
    bool shown_ = false;
    bool usable_ = true;
    unsigned generation_ = 0;
};

/// A window whose rules state is a T, made by a factory in its design state.
template <class T>
class FormSlot : public FormSlotBase {
public:
    using Factory = std::function<std::unique_ptr<T>()>;

    FormSlot(int id, Factory factory) : FormSlotBase(id), factory_(std::move(factory)) {}

    bool exists() const override { return object_ != nullptr; }

    /// ShowForm: creates the window first when it does not exist.
    T& show()
    {
        T& window = create();
        shown_ = true;
        return window;
    }

    void showWindow() override { show(); }

    void unload() override
    {
        // Reset first: a destructor that looks at the slot sees it gone.
        std::unique_ptr<T> gone = std::move(object_);
        shown_ = false;
        usable_ = true;
    }

    T* get() { return object_.get(); }
    const T* get() const { return object_.get(); }

private:
    T& create()
    {
        if (!object_) {
            object_ = factory_();
            ++generation_;
        }
        return *object_;
    }

    Factory factory_;
    std::unique_ptr<T> object_;
};

}  // namespace engine
