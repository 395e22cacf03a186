/*
 * Turns the XML of templates, scenes and animations into asset records. AddTemplates fills the
 * shared kit in a plain loop first, as the parallel work after it only reads that kit. Each file
 * is then expanded with a kit of its own on top, and its roots are named, coloured and added.
 * Animations are expanded with an empty kit and go to one archive for each kind, unless the root
 * names another.
 */
#include "ArchiveBuilder/Markup/Expansion.h"
#include "ArchiveBuilder/Markup/XmlFile.h"
#include "ArchiveBuilder/Steps.h"
#include "Engine/Assets/Resources.h"

namespace ArchiveBuilder
{
namespace
{
/// `path` is where a file of this template alone would lie; the root's own `path` or `archive` overrule it.
void AddTemplate(Build& build, Element root, std::string path, const SourceFile& file, std::string_view extension)
{
    path = TakeAttribute(root, "path").value_or(path);
    const std::optional<std::string> shared = TakeAttribute(root, "archive");
    const std::string* ownName = root.Attribute("name");
    // For the path "UI/Shop" the name is "Shop". Without a slash rfind gives npos, and adding 1
    // wraps to 0, so the whole path is the name.
    const std::string name = shared && ownName ? *ownName : path.substr(path.rfind('/') + 1);
    if (name.empty() || (!shared && path.empty()))
        throw ContentError("{}: a template in a catalogue needs a path, or an archive and a name", root.Source);
    // Of the base content's templates only those for the built-in archive are taken. One without
    // an `archive` attribute compares unequal and is left out.
    if (file.IsFromBase && shared != Resources::ARCHIVE)
        return;

    SetAttribute(root, "name", name);
    build.Colours.Resolve(root);
    build.Add(shared.value_or(path.append(extension)), name, {AssetKind::TEMPLATE, std::move(root)});
}

void AddTemplateFile(Build& build, const SourceFile& file, const Kit& sharedKit, std::string_view extension)
{
    Element written = file.ReadXml();
    Kit kit(&sharedKit);
    // Takes the file's own definitions out of `written` before it is expanded, so that they are
    // not treated as content.
    kit.TakeFrom(written);

    std::vector<Element> roots = Expand(written, kit);
    // The root may itself be a loop, a part or conditional, and so give none or several.
    if (roots.size() != 1)
        throw Error("A template has one root, not {}", roots.size());
    if (written.Tag != "templates")
        return AddTemplate(build, std::move(roots[0]), file.Name, file, extension);
    // A catalogue's file name cannot stand for several templates, so each gets an empty path and
    // must say where it belongs.
    for (Element& root : roots[0].Children)
        AddTemplate(build, std::move(root), "", file, extension);
}
}

void AddTemplates(Build& build)
{
    Kit kit;
    for (const SourceFile& file : build.FilesWithBase("kit", ".xml"))
        build.Attempt(file.Label, [&] {
            Element root = file.ReadXml();
            kit.TakeFrom(root);
            // Whatever TakeFrom left behind is neither a style nor a part.
            if (!root.Children.empty())
                throw ContentError("{}: a kit holds only <style> and <part>", root.Children[0].Source);
        });

    build.ForEach(build.FilesWithBase("templates", ".xml"),
                  [&](const SourceFile& file) { AddTemplateFile(build, file, kit, ".template"); });
    build.ForEach(build.Files("scenes", ".xml"),
                  [&](const SourceFile& file) { AddTemplateFile(build, file, kit, ".scene"); });
}

void AddAnimations(Build& build)
{
    const auto add = [&](std::string_view folder, const char* archive, const char* kind) {
        build.ForEach(build.FilesWithBase(folder, ".xml"), [&](const SourceFile& file) {
            // Throws when a condition on the root removes it, which ForEach then notes as a
            // mistake.
            Element root = Expand(file.ReadXml(), Kit()).at(0);
            const std::string home = TakeAttribute(root, "archive").value_or(archive);
            build.Add(home, file.Name, {kind, std::move(root)});
        });
    };
    add("clips", "Clips", AssetKind::CLIPS);
    add("animators", "Animators", AssetKind::ANIMATOR);
    add("timelines", "Timelines", AssetKind::TIMELINE);
}
}
