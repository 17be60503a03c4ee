/*
 * Turns SDL events into key, pad and pointer reports for the input system, and sends vibration
 * back to the pads. Watch copies events into _posted as SDL posts them; Exchange, once a frame,
 * swaps that list out under the lock and passes each event to Handle. Sticks, triggers and motors
 * do not go through events: Exchange polls them for each open pad afterwards, when the list of
 * pads is up to date.
 */
#include "engine/input/internal/SdlDevices.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/input/internal/InputSystem.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

/// Renewed every frame, so motors stop by themselves if the game does.
constexpr Uint32 kRumbleLeaseMs = 250;

// Key values equal SDL scancodes below the modifiers, which sit lower in Key by kModifierShift.
// The asserts pin points along both ranges, so a key inserted ahead of one of them fails to build.
constexpr int kFirstModifier = static_cast<int>(Key::LeftControl);
constexpr int kModifierShift = SDL_SCANCODE_LCTRL - kFirstModifier;
static_assert(static_cast<int>(Key::Keypad0) == SDL_SCANCODE_KP_0);
static_assert(static_cast<int>(Key::Backslash) == SDL_SCANCODE_BACKSLASH);
static_assert(static_cast<int>(Key::F12) == SDL_SCANCODE_F12);
static_assert(static_cast<int>(Key::RightAlt) + kModifierShift == SDL_SCANCODE_RALT);

constexpr std::pair<SDL_GameControllerButton, PadControl> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadControl::A},
    {SDL_CONTROLLER_BUTTON_B, PadControl::B},
    {SDL_CONTROLLER_BUTTON_X, PadControl::X},
    {SDL_CONTROLLER_BUTTON_Y, PadControl::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadControl::Back},
    {SDL_CONTROLLER_BUTTON_START, PadControl::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadControl::LeftStickClick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadControl::RightStickClick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadControl::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadControl::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadControl::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadControl::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadControl::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadControl::DpadRight},
};

// Scancodes from kFirstModifier up to left Ctrl, and those past right Alt, have no Key; without
// the second test they would be shifted onto wrong ones.
std::optional<Key> KeyAt(int scancode) {
    if (scancode < kFirstModifier) return static_cast<Key>(scancode);
    if (scancode < SDL_SCANCODE_LCTRL || scancode > SDL_SCANCODE_RALT) return std::nullopt;
    return static_cast<Key>(scancode - kModifierShift);
}

// The inverse of KeyAt: modifiers are shifted back up.
SDL_Scancode ScancodeOf(Key key) {
    return static_cast<SDL_Scancode>(static_cast<int>(key) + (key >= Key::LeftControl ? kModifierShift : 0));
}

/// From fractions of the window, counted from its top left corner.
Vec2 ToScreen(Vec2 fraction) {
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size());
}

/// The mouse is reported in points, which on a dense display are larger than pixels.
PointerChange MouseChange(PointerChange::Kind kind, Uint32 windowId, Vec2i point) {
    Vec2i size = Screen::Size();
    // If the window is gone, its size falls back to the screen's, as though points were pixels.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &size.x, &size.y);
    // The half aims at the middle of the point. In a window 800 points wide on a screen of 1600
    // pixels, point 0 becomes 0.5 / 800 * 1600 = pixel 1.
    return {kind, Pointer::kMouse, ToScreen((Vec2(point) + 0.5f) / Vec2(size))};
}

std::optional<PointerChange> MouseButtonChange(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
    const auto kind = event.state == SDL_PRESSED ? PointerChange::Press : PointerChange::Release;
    return MouseChange(kind, event.windowID, {event.x, event.y});
}

// Touch positions arrive as fractions of the window already, so they need no window size.
std::optional<PointerChange> FingerChange(PointerChange::Kind kind, const SDL_TouchFingerEvent& event) {
    // Fingers on a touchpad are not on the screen; they move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    return PointerChange{kind, event.fingerId, ToScreen({event.x, event.y})};
}

std::optional<PointerChange> PointerChangeOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return MouseChange(PointerChange::Move, event.motion.windowID, {event.motion.x, event.motion.y});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return MouseButtonChange(event.button);
        case SDL_FINGERDOWN: return FingerChange(PointerChange::Press, event.tfinger);
        case SDL_FINGERMOTION: return FingerChange(PointerChange::Move, event.tfinger);
        case SDL_FINGERUP: return FingerChange(PointerChange::Release, event.tfinger);
        default: return std::nullopt;
    }
}

} // namespace

std::string KeyLabel(Key key) {
    if (key == Key::Enter) return "Enter";
    if (key == Key::Escape) return "Esc";
    // Keyboards of other scripts also bear the Latin letter, and digits are printed whatever they type unshifted.
    const SDL_Keycode typed = SDL_GetKeyFromScancode(ScancodeOf(key));
    const bool isDigit = key >= Key::Digit1 && key <= Key::Digit0;
    // Only printable ASCII is used as typed. Space, arrows and letters outside ASCII fall through
    // to SDL's name for the scancode, as do digits: on a French layout the 1 key types "&" but is
    // still labelled "1".
    if (typed > ' ' && typed <= '~' && !isDigit) return ToUpperAscii(std::string(1, static_cast<char>(typed)));
    return SDL_GetScancodeName(ScancodeOf(key));
}

SdlDevices::SdlDevices(InputSystem& input) : _input(input) {
    // With these two hints SDL makes no mouse events from touches nor touches from the mouse;
    // otherwise one tap would be reported as two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Buttons then go by their place on the pad, not by the letter printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("Gamepads are unavailable: {}", SDL_GetError());
    // An input method would take letter keys for itself.
    SDL_StopTextInput();
    SDL_AddEventWatch(&Watch, this);
    // Opens pads that were connected before the watch began. The watch comes first, so that one
    // plugged in meanwhile still leaves an event.
    FollowConnections();
}

SdlDevices::~SdlDevices() {
    // The watch goes first, since it holds a pointer to this object. Pads are closed by hand
    // because members would outlive the body, and so the subsystem that their handles need.
    SDL_DelEventWatch(&Watch, this);
    _pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int SdlDevices::Watch(void* self, SDL_Event* event) {
    auto& devices = *static_cast<SdlDevices*>(self);
    const std::scoped_lock lock(devices._postedMutex);
    devices._posted.push_back(*event);
    return 0;
}

void SdlDevices::Exchange() {
    // Pumping calls Watch, which takes the mutex, so it must not be held here.
    SDL_PumpEvents();
    {
        const std::scoped_lock lock(_postedMutex);
        // Events posted while these are handled land in the other list and wait for the next
        // Exchange, so the loop's vector never grows under it.
        _handling.swap(_posted);
    }
    for (const SDL_Event& event : _handling) Handle(event);
    _handling.clear();

    for (OpenPad& pad : _pads) {
        ReadAxes(pad);
        DriveMotors(pad);
    }
}

void SdlDevices::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyAt(event.key.keysym.scancode))
                _input.ControlOf(*key).Set(event.type == SDL_KEYDOWN);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandlePadButton(event.cbutton); break;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED: FollowConnections(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        default:
            if (const auto change = PointerChangeOf(event)) _input.pointers.Report(*change);
    }
}

void SdlDevices::HandleWindow(const SDL_WindowEvent& event) {
    // Releases made while another window has the focus may not arrive here, which would leave keys
    // held down.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) _input.ReleaseKeysAndPointers();
    if (event.event == SDL_WINDOWEVENT_LEAVE) _input.pointers.Report({PointerChange::Leave, Pointer::kMouse, {}});
}

void SdlDevices::HandlePadButton(const SDL_ControllerButtonEvent& event) {
    // Null when the pad was already dropped by an earlier event of the same batch; its buttons are
    // then ignored.
    const OpenPad* pad = FindPad(event.which);
    for (const auto& [button, control] : kPadButtons) {
        if (pad && button == event.button) pad->gamepad->ReportButton(control, event.state == SDL_PRESSED);
    }
}

// Asks what is connected now, since the device numbers in events may be stale by the time they are handled.
void SdlDevices::FollowConnections() {
    // The predicate runs once for each pad and before its handle is closed, so Disconnect is
    // called once, with the pad still open.
    std::erase_if(_pads, [this](const OpenPad& pad) {
        if (SDL_GameControllerGetAttached(pad.handle.get())) return false;
        _input.Disconnect(*pad.gamepad);
        return true;
    });

    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        // Skipping known ids makes it harmless to run this for every connection event. A pad that
        // failed to open is tried again at the next one.
        if (FindPad(id) || !SDL_IsGameController(index)) continue;
        SDL_GameController* handle = SDL_GameControllerOpen(index);
        if (!handle) {
            Log::Warning("A gamepad could not be opened: {}", SDL_GetError());
            continue;
        }
        const char* name = SDL_GameControllerName(handle);
        Gamepad& gamepad = _input.Connect(name ? name : "Gamepad", SDL_GameControllerHasRumble(handle));
        _pads.push_back({{handle, &SDL_GameControllerClose}, id, &gamepad});
    }
}

SdlDevices::OpenPad* SdlDevices::FindPad(SDL_JoystickID id) {
    const auto found = std::ranges::find(_pads, id, &OpenPad::id);
    return found == _pads.end() ? nullptr : &*found;
}

void SdlDevices::ReadAxes(const OpenPad& pad) {
    const auto read = [&](SDL_GameControllerAxis axis) {
        return static_cast<float>(SDL_GameControllerGetAxis(pad.handle.get(), axis)) / SDL_JOYSTICK_AXIS_MAX;
    };
    // SDL counts y downwards, hence the minus: a stick pushed fully up reads -32768 and is
    // reported as about +1.
    pad.gamepad->ReportStick({read(SDL_CONTROLLER_AXIS_LEFTX), -read(SDL_CONTROLLER_AXIS_LEFTY)});
    pad.gamepad->ReportTrigger(PadControl::LeftTrigger, read(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    pad.gamepad->ReportTrigger(PadControl::RightTrigger, read(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
}

void SdlDevices::DriveMotors(OpenPad& pad) {
    // Levels must lie within 0 to 1 to fit 16 bits; 0.5 gives 32767.
    const auto heavy = static_cast<Uint16>(pad.gamepad->VibrationLevel(0) * SDL_MAX_UINT16);
    const auto light = static_cast<Uint16>(pad.gamepad->VibrationLevel(1) * SDL_MAX_UINT16);
    // Remembering the last state lets one more call go out with both levels at zero, which stops
    // the motors at once rather than when the lease ends. After that an idle pad gets no calls.
    const bool wasVibrating = std::exchange(pad.isVibrating, heavy > 0 || light > 0);
    if (wasVibrating || pad.isVibrating) SDL_GameControllerRumble(pad.handle.get(), heavy, light, kRumbleLeaseMs);
}

} // namespace engine
