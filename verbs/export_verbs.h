#pragma once
// /export-reg and /export-pol: the profile, read as the other verbs read it, written as a
// .reg file or as a Group Policy Registry.pol, with the settings each leaves out listed.
// Both return the verb's exit code.
class VerbSession;
struct VerbCommand;

int RunExportReg(VerbSession& session, const VerbCommand& command);
// Writes <folder>\User\Registry.pol, or <folder>\Machine\Registry.pol with /machine,
// creating the folders as needed.
int RunExportPol(VerbSession& session, const VerbCommand& command);
