// The desktop's sound theme through libcanberra, loaded when the first sound plays rather than at start-up.
#include "EventSound.h"

#include "LibraryCalls.h"

#include <canberra.h>
#include <dlfcn.h>

namespace pilvoro {

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// alsa-lib writes every failure to stderr, on a machine without a sound card several lines for each alert;
// the X bell that rings then says all there is to say.
void quietenAlsa()
{
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    int (*setHandler)(decltype(&ignoreAlsaError)) = nullptr;
    if (findCall(alsa, setHandler, "snd_lib_error_set_handler"))
        setHandler(&ignoreAlsaError);
}

}  // namespace

struct CanberraPlayer::Library {
    decltype(&ca_context_create) create;
    decltype(&ca_context_destroy) destroy;
    decltype(&ca_context_change_props) changeProps;
    decltype(&ca_context_play) play;

    static const Library* load()
    {
        void* handle = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!handle)
            return nullptr;
        auto* library = new Library{};
        if (findCall(handle, library->create, "ca_context_create")
            && findCall(handle, library->destroy, "ca_context_destroy")
            && findCall(handle, library->changeProps, "ca_context_change_props")
            && findCall(handle, library->play, "ca_context_play"))
            return library;
        delete library;
        return nullptr;
    }
};

CanberraPlayer::~CanberraPlayer()
{
    if (context_)
        library_->destroy(static_cast<ca_context*>(context_));
    delete library_;
}

bool CanberraPlayer::play(const char* eventId, const QString& description, const QString& themeName)
{
    if (!tried_) {
        tried_ = true;
        quietenAlsa();
        library_ = Library::load();
        ca_context* context = nullptr;
        if (library_ && library_->create(&context) == CA_SUCCESS) {
            library_->changeProps(context, CA_PROP_APPLICATION_NAME, "Pilvoro", CA_PROP_APPLICATION_ID,
                                  "pilvoro", CA_PROP_APPLICATION_ICON_NAME, "pilvoro", nullptr);
            context_ = context;
        }
    }
    if (!context_)
        return false;
    return library_->play(static_cast<ca_context*>(context_), 0, CA_PROP_EVENT_ID, eventId,
                          CA_PROP_EVENT_DESCRIPTION, description.toUtf8().constData(),
                          CA_PROP_CANBERRA_XDG_THEME_NAME, themeName.toUtf8().constData(), nullptr)
           == CA_SUCCESS;
}

}  // namespace pilvoro
