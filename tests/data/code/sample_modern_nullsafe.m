// The value of key in dict when it is of the class expected (with Nil: anything but NSNull);
// nil when it is not, when it is missing, or when dict is no dictionary.
static id JVObjectForKey(NSDictionary* dict, NSString* key, Class expected)
{
    id value = [dict isKindOfClass:[NSDictionary class]] ? [dict objectForKey:key] : nil;
    if (expected == Nil ? value == [NSNull null] : ![value isKindOfClass:expected])
        return nil;
    return value;
}

@implementation students_Item

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict
{
    if (self = [super init])
    {
        self.name = JVObjectForKey(dict, @"name", [NSString class]);
        self.age = [JVObjectForKey(dict, @"age", [NSNumber class]) intValue];
        self.address = JVObjectForKey(dict, @"address", [NSString class]);
        self.gender = JVObjectForKey(dict, @"gender", [NSString class]);
        self.subjects = JVObjectForKey(dict, @"subjects", [NSArray class]);
    }
    return self;
}

@end

@implementation Tteachers

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict
{
    if (self = [super init])
    {
        self.math = JVObjectForKey(dict, @"math", [NSString class]);
        self.english = JVObjectForKey(dict, @"english", [NSString class]);
    }
    return self;
}

@end

@implementation TRoot

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict
{
    if (self = [super init])
    {
        self.term = JVObjectForKey(dict, @"term", [NSString class]);
        self.grade = [JVObjectForKey(dict, @"grade", [NSNumber class]) intValue];
        self.class = [JVObjectForKey(dict, @"class", [NSNumber class]) intValue];
        self.teachers = JVObjectForKey(dict, @"teachers", [NSDictionary class]) ? [[Tteachers alloc] initWithDictionary:[dict objectForKey:@"teachers"]] : nil;
        self.slogans = JVObjectForKey(dict, @"slogans", [NSArray class]);

        NSArray* rawArray_students = JVObjectForKey(dict, @"students", [NSArray class]);
        NSMutableArray* array_students = [NSMutableArray arrayWithCapacity:[rawArray_students count]];
        for (NSDictionary* sub_students in rawArray_students)
        {
            if (![sub_students isKindOfClass:[NSDictionary class]])
                continue;
            students_Item* item = [[students_Item alloc] initWithDictionary:sub_students];
            [array_students addObject:item];
        }
        self.students = rawArray_students ? array_students : nil;

    }
    return self;
}

@end

