/*
 * Runs the export verbs. Each loads the profile as the other verbs do, builds the export content
 * from the window and the profile, and replaces the target file's content with it. It then prints
 * the lines for settings left out and a confirmation naming the file. Any failure raises instead
 * of returning an error code.
 */
#include "verbs/export_verbs.h"

#include "mainwindow/verb_texts.h"
#include "platform/exceptions.h"
#include "settings/support_texts.h"
#include "verbs/command_line.h"
#include "verbs/exit_codes.h"
#include "verbs/profile_export.h"
#include "verbs/verb_profile.h"
#include "verbs/verb_session.h"

namespace {

int WriteExport(VerbSession& session, const ProfileExport& exported, const std::string& file) {
    const Platform& services = session.Services();
    // When the write fails, the exception is raised before any left-out line is printed.
    if (!services.files.ReplaceContent(file, exported.content))
        throw EFCreateError("Cannot create file " + file);
    for (const std::string& line : exported.leftOut)
        services.console.Out(line);
    services.console.Out(FillIn(session.Text(verb_text::FileWritten), {{"file", file}}));
    return exit_code::Done;
}

} // namespace

int RunExportReg(VerbSession& session, const VerbCommand& command) {
    TStringList profile = LoadVerbProfile(session, command.operands.at(0));
    return WriteExport(session, ExportRegFile(session.Form(), profile), command.operands.at(1));
}

int RunExportPol(VerbSession& session, const VerbCommand& command) {
    TStringList profile = LoadVerbProfile(session, command.operands.at(0));
    ProfileExport exported = ExportPolFile(session.Form(), profile);
    std::string folder = command.operands.at(1);
    // A separator is added only when the folder does not already end with one. For example,
    // "C:\GPO" becomes "C:\GPO\User". An empty folder gets no separator, so the path becomes
    // relative.
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    folder += command.machine ? "Machine" : "User";
    // A failure raises with the folder's full path filled into the text.
    if (!session.Services().files.CreateFolder(folder))
        throw Exception(FillIn(session.Text(verb_text::CannotCreateFolder), {{"folder", folder}}));
    return WriteExport(session, exported, folder + "\\Registry.pol");
}
