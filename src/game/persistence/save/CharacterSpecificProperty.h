#pragma once

#include <string_view>

#include "engine/base/TypeName.h"
#include "engine/serialization/SavedTypes.h"
#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"

namespace TVX {

inline constexpr int kMaxCharacters = static_cast<int>(PlayerCharacters::Count);

/// The index of the character with exactly this name, or kMaxCharacters.
int ConvertNameToCharacterSlot(std::string_view entityName);

/// One saved value for each of the four characters, by index, by character or by a character's name. Lists are
/// shared with whoever gets them, and are never null.
template <class T>
class CharacterSpecificProperty {
public:
    CharacterSpecificProperty() { Adopt(nullptr); }

    T Get(int slot) const {
        if (HasIndex(*m_PropertyArray, slot)) return (*m_PropertyArray)[slot];
        Log::Error("[PlayerSpecificValue<{0}>::Get] - ERROR: Slot {1} is out of range, returning default<{0}>!",
                   ShortName(typeid(T)), slot);
        return Default();
    }
    T Get(PlayerCharacters character) const { return Get(static_cast<int>(character)); }
    T Get(std::string_view characterName) const { return Get(ConvertNameToCharacterSlot(characterName)); }

    void Set(int slot, T value) {
        if (!HasIndex(*m_PropertyArray, slot)) {
            return Log::Error("[PlayerSpecificValue<{0}>::Set] - ERROR: Slot {1} is out of range, returning early!",
                              ShortName(typeid(T)), slot);
        }
        (*m_PropertyArray)[slot] = std::move(value);
    }
    void Set(PlayerCharacters character, T value) { Set(static_cast<int>(character), std::move(value)); }
    void Set(std::string_view characterName, T value) {
        Set(ConvertNameToCharacterSlot(characterName), std::move(value));
    }

    /// What the save table holds: the same array, so that later changes are saved too.
    const SharedArray<T>& Array() const { return m_PropertyArray; }

    /// Takes the table's array, and fills in what it lacks.
    void Adopt(SharedArray<T> array) {
        m_PropertyArray = array ? std::move(array) : MakeArray<T>(0);
        m_PropertyArray->resize(kMaxCharacters);
        if constexpr (kHoldsLists) {
            for (T& list : *m_PropertyArray) {
                if (!list) list = Default();
            }
        }
    }

private:
    static constexpr bool kHoldsLists = requires { typename T::element_type; };

    static T Default() {
        if constexpr (kHoldsLists) {
            return std::make_shared<typename T::element_type>();
        } else {
            return {};
        }
    }

    SharedArray<T> m_PropertyArray;
};

} // namespace TVX
