export const coreGroups = [];
