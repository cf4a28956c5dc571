/*
 * The built-in Polish message, converted from UTF-8 to the program's Windows-1250 text.
 */
#include "icons/dialogs/unnamable_file.h"

#include "platform/text_codec.h"

std::string UnnamableFileMessage() {
    return Utf8ToCp1250("Nazwa tego pliku zawiera znaki, których program nie potrafi zapisać. "
                        "Wybierz plik o innej nazwie.");
}
