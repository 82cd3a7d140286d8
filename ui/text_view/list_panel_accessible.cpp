/*
 * Gives the list panel's client area an accessible object of its own and tells clients of caret,
 * selection, value and progress changes. PanelObject answers role, states, name and value itself
 * and passes parent, location, hit tests, navigation and selection to the system's standard object
 * for the same client area. PanelAccessibility makes that object at the first WM_GETOBJECT for the
 * client area, keeps one reference to it, and on destruction disconnects it so that every later
 * question fails with RPC_E_DISCONNECTED. It also remembers the line and selection clients last
 * heard of, so that a value change is raised only when the caret's line changes, and it limits
 * progress updates to one a second.
 */
#include "ui/text_view/list_panel_accessible.h"

#include <oleacc.h>
#include <wrl/client.h>

#include <utility>

namespace quorvel {

using Microsoft::WRL::ComPtr;

// The panel's object for its client area. What the system knows as well as the panel (the
// parent, the place on the screen, hit tests, navigation, taking the focus) it leaves to
// the system's own object for the client area; role, states, name and value are the
// panel's. Calls come on the panel's thread, through COM.
class PanelObject final : public IAccessible, public IOleWindow {
public:
    // The reference count starts at one, which PanelAccessibility keeps; system_ is the standard
    // client object that the forwarding methods call.
    PanelObject(HWND panel, const std::wstring& name, std::function<std::wstring()> value,
                ComPtr<IAccessible> system)
        : panel_(panel), name_(name), value_(std::move(value)), system_(std::move(system)) {}

    // From now on every question fails as one to a program that has gone.
    void Disconnect() {
        // Every method checks panel_ first, so clearing it turns each later question into
        // RPC_E_DISCONNECTED.
        panel_ = nullptr;
        // Dropping the callback means no question can reach the panel's text once the panel is
        // going.
        value_ = nullptr;
        system_.Reset();
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        // IAccessible derives from IDispatch, so IUnknown, IDispatch and IAccessible all get the
        // same pointer; that gives one identity for every IUnknown query.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible)
            *out = static_cast<IAccessible*>(this);
        else if (iid == IID_IOleWindow)
            *out = static_cast<IOleWindow*>(this);
        else {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        // Each successful query hands out a counted reference, which the caller must release.
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        // The object deletes itself on the last Release; after the destructor's Release, that is
        // when the last client holding it lets go.
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: no type information; clients call the methods themselves.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible: the panel has no children; every question is about CHILDID_SELF.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (!panel_) return RPC_E_DISCONNECTED;
        // Forwarded: the system's object knows the parent window's accessible object.
        return system_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        // The count is written even when disconnected; only the result tells the two cases apart.
        return panel_ ? S_OK : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
        if (!child) return E_POINTER;
        *child = nullptr;
        // With no children, every child id is invalid while connected.
        return panel_ ? E_INVALIDARG : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return Text(child, name, [this] { return name_; });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        // The value is asked for at each question, so it is always the current caret line or
        // progress line.
        return Text(child, value, [this] { return value_(); });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return Nothing(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return Number(child, role, [] { return ROLE_SYSTEM_TEXT; });
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return Number(child, state, [this] {
            // States are worked out at each question, from the focus and visibility as they are
            // now.
            long states = STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE;
            if (GetFocus() == panel_) states |= STATE_SYSTEM_FOCUSED;
            if (!IsWindowVisible(panel_)) states |= STATE_SYSTEM_INVISIBLE;
            return states;
        });
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return Nothing(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        if (!topic) return E_POINTER;
        *topic = 0;
        // The topic is set to zero before Nothing checks the other arguments.
        return Nothing(child, file);
    }
    // No control of the window has a key of its own.
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return Nothing(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (!focus) return E_POINTER;
        VariantInit(focus);
        if (!panel_) return RPC_E_DISCONNECTED;
        // S_FALSE with an empty VARIANT tells the client that the focus is not on this object.
        if (GetFocus() != panel_) return S_FALSE;
        focus->vt = VT_I4;
        focus->lVal = CHILDID_SELF;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (!selection) return E_POINTER;
        VariantInit(selection);
        // S_FALSE with an empty VARIANT: no child is selected, since there are none.
        return panel_ ? S_FALSE : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Nothing(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        if (!panel_) return RPC_E_DISCONNECTED;
        return system_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        if (!panel_) return RPC_E_DISCONNECTED;
        return system_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (!panel_) return RPC_E_DISCONNECTED;
        return system_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        if (!panel_) return RPC_E_DISCONNECTED;
        return system_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override {
        // A read-only text has no default action to do.
        return panel_ ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
    }
    // Read-only.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

    // IOleWindow: which window the object stands for.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (!window) return E_POINTER;
        *window = panel_;
        // After Disconnect the window comes back as null with the error.
        return panel_ ? S_OK : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

private:
    // The common start of a question about the object: E_POINTER, E_INVALIDARG for a child
    // it does not have, or S_OK to go on.
    template <typename Out>
    HRESULT Asked(const VARIANT& child, Out* out) const {
        // The checks run in this order, so a null out pointer reports E_POINTER even after
        // Disconnect.
        if (!out) return E_POINTER;
        if (!panel_) return RPC_E_DISCONNECTED;
        return child.vt == VT_I4 && child.lVal == CHILDID_SELF ? S_OK : E_INVALIDARG;
    }

    template <typename Make>
    HRESULT Text(const VARIANT& child, BSTR* out, Make make) const {
        // Output is cleared first, so a failed call never leaves the caller an uninitialised BSTR.
        if (out) *out = nullptr;
        if (const HRESULT asked = Asked(child, out); asked != S_OK) return asked;
        const std::wstring text = make();
        *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
        // SysAllocStringLen gives a zero-length string for empty text, so a null result only means
        // the allocation failed.
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT Nothing(const VARIANT& child, BSTR* out) const {
        if (out) *out = nullptr;
        const HRESULT asked = Asked(child, out);
        // S_FALSE means the property exists for this object but has no value.
        return asked == S_OK ? S_FALSE : asked;
    }

    template <typename Make>
    HRESULT Number(const VARIANT& child, VARIANT* out, Make make) const {
        if (out) VariantInit(out);
        if (const HRESULT asked = Asked(child, out); asked != S_OK) return asked;
        out->vt = VT_I4;
        out->lVal = make();
        return S_OK;
    }

    LONG references_ = 1;
    HWND panel_;
    std::wstring name_;
    std::function<std::wstring()> value_;
    ComPtr<IAccessible> system_;
};

PanelAccessibility::PanelAccessibility(HWND panel, std::wstring name, std::function<std::wstring()> value)
    : panel_(panel), name_(std::move(name)), value_(std::move(value)) {}

PanelAccessibility::~PanelAccessibility() {
    // No client ever asked, so there is nothing to disconnect.
    if (!object_) return;
    object_->Disconnect();
    // Clients that hold it through COM let go of it now, the system on their behalf.
    CoDisconnectObject(static_cast<IAccessible*>(object_), 0);
    // Drops the reference taken at construction; the object is deleted now, or when the last
    // client in this process releases it.
    object_->Release();
}

LRESULT PanelAccessibility::Answer(WPARAM flags, LPARAM objectId) {
    // Questions about other objects, such as OBJID_CARET or the scroll bars, get 0.
    if (static_cast<LONG>(objectId) != OBJID_CLIENT) return 0;
    if (!object_) {
        ComPtr<IAccessible> system;
        // If the standard object cannot be made, object_ stays null and the next question tries
        // again.
        if (FAILED(CreateStdAccessibleObject(panel_, OBJID_CLIENT, IID_IAccessible,
                                             reinterpret_cast<void**>(system.GetAddressOf()))))
            return 0;
        object_ = new PanelObject(panel_, name_, value_, std::move(system));
    }
    // LresultFromObject takes its own reference for the client; its negative HRESULT on failure
    // becomes 0.
    const LRESULT answer = LresultFromObject(IID_IAccessible, flags, static_cast<IAccessible*>(object_));
    return answer > 0 ? answer : 0;
}

void PanelAccessibility::CaretMoved(std::size_t line, Selection selection) {
    // Raised on every move because the column can change even when line and selection stay the
    // same.
    NotifyWinEvent(EVENT_OBJECT_LOCATIONCHANGE, panel_, OBJID_CARET, CHILDID_SELF);
    if (selection != selection_) {
        selection_ = selection;
        NotifyWinEvent(EVENT_OBJECT_TEXTSELECTIONCHANGED, panel_, OBJID_CLIENT, CHILDID_SELF);
    }
    if (line != line_) TextChanged(line, selection);
}

void PanelAccessibility::TextChanged(std::size_t line, Selection selection, bool told) {
    // Line and selection are recorded even when nothing is told, so the next CaretMoved compares
    // against the new text.
    line_ = line;
    selection_ = selection;
    if (told) NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, panel_, OBJID_CLIENT, CHILDID_SELF);
}

void PanelAccessibility::ProgressChanged(bool ended) {
    constexpr ULONGLONG kInterval = 1000;  // milliseconds: often enough to hear, not a stream
    const ULONGLONG now = GetTickCount64();
    if (ended) {
        // Clearing the time means the end is told at once, and the first line of the next progress
        // run is told at once too.
        progressTold_ = 0;
    } else {
        // For example, a line told at 5000 ms makes a change at 5600 ms silent, while one at 6000
        // ms is told; 0 serves as "never told".
        if (progressTold_ != 0 && now - progressTold_ < kInterval) return;
        progressTold_ = now;
    }
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, panel_, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace quorvel
